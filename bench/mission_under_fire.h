#pragma once
// A running level-30 mission for the benchmarks: all eight enemies alerted and in a fight with
// the player, who stands on open ground near them and cannot die (so nothing ends the mission
// while it is measured), run through the frame loop.
#include <memory>

#include "looped_engine.h"

namespace bench {

// Level 30 loaded on a new player's profile, the player placed by the enemies and every enemy
// alerted to it, then the first seconds of the fight played.
std::unique_ptr<LoopedEngine> missionUnderFire();

}  // namespace bench
