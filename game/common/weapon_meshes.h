#pragma once
// A weapon's look (weapon_looks.h) made into meshes, part by part: the same for the gun in the
// player's hands and the rifles the enemy soldiers carry.
#include <string_view>

#include "engine/engine.h"
#include "game/common/weapon_looks.h"

namespace common {

// The named material a finish is drawn with.
std::string_view materialOf(Finish finish);

// One part as a mesh below gun, in the gun's axes: cylinders stand along y, so tubes and rods are
// laid down along z and x. Returns the part's object, for the caller to put on its layer.
eng::Object& buildWeaponPart(eng::Engine& engine, eng::Object& gun, const WeaponPart& part);

}  // namespace common
