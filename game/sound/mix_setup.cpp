/*
 * Converts synthesised clips into mixer clips, taking bus, pitch spread and ducking from each
 * clip's group, and loads the bus table into the mixer; both sides number a bus by its enum value.
 */
#include "game/sound/mix_setup.h"

namespace sound {

std::vector<std::pair<std::string, eng::MixerClip>> mixerClips(std::vector<SynthesisedClip> clips) {
  std::vector<std::pair<std::string, eng::MixerClip>> out;
  for (SynthesisedClip& clip : clips) {
    const GroupSound& group = groupSound(clip.group);
    eng::MixerClip mixed{{}, int(group.bus), group.pitchSpread, group.ducksMusic};
    // The by-value parameter owns these samples, so moving them spares a copy.
    for (eng::synth::Pcm& take : clip.takes) mixed.takes.push_back(std::move(take.samples));
    out.emplace_back(std::move(clip.name), std::move(mixed));
  }
  return out;
}

void setUpMix(eng::Mixer& mixer) {
  for (Bus bus : {Bus::Weapons, Bus::World, Bus::Interface, Bus::Music}) {
    mixer.setBusGain(int(bus), busMix(bus).gain);
    mixer.setBusSend(int(bus), busMix(bus).roomSend);
  }
  mixer.setDucking(int(Bus::Music), kDuckDepthDb, kDuckReleaseSeconds);
}

}  // namespace sound
