#pragma once
// Every sound the game plays, synthesised by our own code when the game starts. Music plays on
// the music volume and the "MUSIC" setting; everything else is an effect.
#include <string>
#include <vector>

#include "engine/synth.h"

namespace sound {

enum class Bus { Effects, Music };

struct SynthesisedClip {
  std::string name;
  Bus bus = Bus::Effects;
  bool loop = false;
  eng::synth::Pcm pcm;
};

std::vector<SynthesisedClip> synthesiseClips();

}  // namespace sound
