#pragma once
// The game's sounds in groups that share a loudness and a bus. The loudness of a group is the
// mix: gunfire and blasts on top, the cues the player must hear (the empty click, the head shot)
// just under them, the interface a little under that, the world's small sounds further down, and
// the loops far under everything. The buses (weapons, world, interface, music) each have a gain of
// their own under the settings' volumes; the world's sounds and the weapons are heard in the
// environment's room, the interface and the music are not.
#include <string_view>

#include "engine/clip_levelling.h"

namespace sound {

enum class Bus { Weapons, World, Interface, Music };
inline constexpr int kBusCount = 4;

enum class Group {
  Gunfire,
  Blasts,
  Handling,
  Cues,
  Impacts,
  Footsteps,
  Interface,
  Music,
  Ambience
};

struct GroupSound {
  Group group;
  std::string_view name;
  Bus bus;
  eng::synth::LoudnessTarget target;
  float pitchSpread;  // each play's rate within 1 ± this
  bool ducksMusic;    // the music dips while one sounds
};

const GroupSound& groupSound(Group group);

// How the buses sit in the mix, and how much of each reaches the room.
struct BusMix {
  Bus bus;
  float gain;
  float roomSend;
};
const BusMix& busMix(Bus bus);

// The music's dip under a blast, and how long it takes to come back.
inline constexpr float kDuckDepthDb = 9;
inline constexpr float kDuckReleaseSeconds = 0.8f;

}  // namespace sound
