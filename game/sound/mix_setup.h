#pragma once
// The game's sounds as the engine's mixer plays them: each clip with its takes on its group's bus,
// varying a little from play to play, and the buses' balance, their sends to the room and the
// music's dip under blasts.
#include <string>
#include <utility>
#include <vector>

#include "engine/mixer.h"
#include "game/sound/clip_catalogue.h"

namespace sound {

std::vector<std::pair<std::string, eng::MixerClip>> mixerClips(std::vector<SynthesisedClip> clips);
void setUpMix(eng::Mixer& mixer);

}  // namespace sound
