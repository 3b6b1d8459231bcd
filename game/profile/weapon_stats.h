#pragma once
// What each upgrade level buys a weapon in the mission: damage per hit, magazine size and range.
// Nothing comes back for a name outside the catalogue or a level outside 1 to 5 (for instance 0 in
// a profile that was never seeded); the weapon then keeps the value configured in the scene.
#include <optional>
#include <string_view>

namespace profile {

// Damage per hit at the weapon's "DAMAGELEVEL".
std::optional<int> weaponDamage(std::string_view name, int level);
// Rounds per magazine at the weapon's "BULLETSLEVEL": 20 to 40 for assault weapons, 1 to 5 for
// sniper weapons.
std::optional<int> weaponMagazine(std::string_view name, int level);
// Hit distance in scene units at the weapon's "RANGELEVEL".
std::optional<float> weaponRange(std::string_view name, int level);

}  // namespace profile
