#include "game/sound/sound_groups.h"

namespace sound {

namespace {

// Effects are levelled by their loudest 100 ms; the loops by their loudest 3 s, as they are
// heard. Every clip's true peak stays at or under -1 dBTP.
constexpr float kMoment = 0.1f;
constexpr float kShortTerm = 3;

constexpr GroupSound kGroups[] = {
    {Group::Gunfire, "gunfire", Bus::Weapons, {-17, kMoment}, 0.03f, false},
    {Group::Blasts, "blasts", Bus::Weapons, {-15, kMoment}, 0.02f, true},
    {Group::Handling, "handling", Bus::Weapons, {-22, kMoment}, 0.02f, false},
    {Group::Cues, "cues", Bus::Interface, {-17, kMoment}, 0, false},
    {Group::Impacts, "impacts", Bus::World, {-20, kMoment}, 0.04f, false},
    {Group::Footsteps, "footsteps", Bus::World, {-24, kMoment}, 0.04f, false},
    {Group::Interface, "interface", Bus::Interface, {-18, kMoment}, 0, false},
    {Group::Music, "music", Bus::Music, {-24, kShortTerm}, 0, false},
    {Group::Ambience, "ambience", Bus::Music, {-26, kShortTerm}, 0, false},
};

constexpr BusMix kBuses[] = {
    {Bus::Weapons, 1.0f, 0.35f},
    {Bus::World, 0.9f, 0.5f},
    {Bus::Interface, 0.8f, 0},
    {Bus::Music, 1.0f, 0},
};

}  // namespace

const GroupSound& groupSound(Group group) {
  for (const GroupSound& g : kGroups)
    if (g.group == group) return g;
  return kGroups[0];
}

const BusMix& busMix(Bus bus) {
  for (const BusMix& b : kBuses)
    if (b.bus == bus) return b;
  return kBuses[0];
}

}  // namespace sound
