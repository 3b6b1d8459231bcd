#pragma once
// The rifle a soldier carries: one of the game's own weapons, built from the same parts as the
// gun in the player's hands, so it reads as that rifle in his hands and at a distance. A
// rifleman carries the AK47, a marksman the long scoped DragonOv, a rusher the short MP5.
#include "engine/engine.h"

namespace kit {

enum class RifleKind { Assault, Long, Short };

// Where the hands and the muzzle sit, in the rifle object's axes (its length along +z).
struct RifleHold {
  eng::Vec3 grip, foreEnd, muzzle;
};
const RifleHold& holdOf(RifleKind kind);

// Builds the rifle's parts below rifle.
void buildSoldierRifle(eng::Engine& engine, eng::Object& rifle, RifleKind kind);

}  // namespace kit
