#pragma once
// The player's weapon objects, held below the weapon camera: the grenade and the ten catalogue
// weapons, each with its handling (fire rate, reload, spread, zoom) and the stats it has before
// the profile's upgrades apply.
#include "engine/engine.h"

namespace kit {
class PlayerWeapons;
}

namespace scenes::game {

// Creates the eleven weapon objects below holder and lists them in inventory by weapon number.
void addWeaponRack(eng::Engine& engine, eng::Object& holder, eng::ObjectRef aimCamera,
                   kit::PlayerWeapons& inventory);

}  // namespace scenes::game
