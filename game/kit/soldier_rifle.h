#pragma once
// The rifle a soldier carries, built from small parts so it reads as a rifle in his hands and at
// a distance: receiver, barrel and muzzle, handguard, a curved magazine, grip, stock and sights.
// A marksman's is long and scoped, a rusher's short with a folded stock.
#include "engine/engine.h"

namespace kit {

enum class RifleKind { Assault, Long, Short };

// Where the hands and the muzzle sit, in the rifle's own axes (its length along +z, the bore at
// its origin's height).
struct RifleHold {
  eng::Vec3 grip, foreEnd, muzzle;
};
const RifleHold& holdOf(RifleKind kind);

// Builds the rifle's parts below rifle, whose origin is the middle of the receiver.
void buildSoldierRifle(eng::Engine& engine, eng::Object& rifle, RifleKind kind);

}  // namespace kit
