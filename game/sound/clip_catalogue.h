#pragma once
// Every sound the game plays, synthesised by our own code when the game starts, each levelled to
// its group's loudness (sound_groups.h). A clip may have several takes: each play of its name
// takes the next, so a burst of fire or a run of hits never repeats one sample.
#include <string>
#include <vector>

#include "engine/synth.h"
#include "game/sound/sound_groups.h"

namespace sound {

struct SynthesisedClip {
  std::string name;
  Group group = Group::Interface;
  bool loop = false;
  std::vector<eng::synth::Pcm> takes;

  const eng::synth::Pcm& pcm() const { return takes.front(); }
  Bus bus() const { return groupSound(group).bus; }
};

std::vector<SynthesisedClip> synthesiseClips();

}  // namespace sound
