/*
 * Records what is asked of the audio output. Looping sounds stay listed under their voice until
 * stopped, while one-shots are only noted by clip name.
 */
#include "engine/audio_output.h"

#include <algorithm>

namespace eng {

VoiceId RecordingAudio::play(const SoundRequest& sound) {
  // A one-shot gets an id too, but no entry is kept under it, so stopping, muting or changing its
  // volume does nothing.
  VoiceId voice = ++next_;
  if (sound.loop)
    loops_.emplace_back(voice, sound);
  else
    oneShots_.add(sound.muted ? sound.clip + " (muted)" : sound.clip);
  return voice;
}

void RecordingAudio::stop(VoiceId voice) {
  std::erase_if(loops_, [&](const auto& entry) { return entry.first == voice; });
}

void RecordingAudio::setMuted(VoiceId voice, bool muted) {
  for (auto& [id, sound] : loops_)
    if (id == voice) sound.muted = muted;
}

void RecordingAudio::setVolume(VoiceId voice, float volume) {
  for (auto& [id, sound] : loops_)
    if (id == voice) sound.volume = volume;
}

std::vector<SoundRequest> RecordingAudio::looping() const {
  std::vector<SoundRequest> result;
  for (const auto& entry : loops_) result.push_back(entry.second);
  return result;
}

}  // namespace eng
