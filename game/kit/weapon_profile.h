#pragma once
// How the player's profile configures a weapon for the mission: the upgrade levels bought in the
// armory set damage, magazine and range, and the stored grenade count fills the grenade weapon.
#include "engine/pref_store.h"

namespace kit {

class Weapon;

// Applies the row of the weapon's object name. A stat whose level reads outside 1 to 5 (a profile
// that was never seeded) keeps the value configured in the scene.
void applyProfileStats(Weapon& weapon, const eng::PrefStore& prefs);

}  // namespace kit
