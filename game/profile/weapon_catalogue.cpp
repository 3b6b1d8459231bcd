/*
 * Keeps the weapons in one constant table and derives lookups, class views and profile keys from
 * it. Returned pointers and spans refer into that static table, so they stay valid for the whole
 * run and callers own nothing. Lookup by number and the class views rely on the table's order,
 * while lookup by name does not. Ownership and equipping combine an entry with the preference
 * store.
 */
#include "game/profile/weapon_catalogue.h"

#include <array>

#include "game/profile/keys.h"

namespace profile {

namespace {

using enum WeaponClass;
using enum Currency;

// Number order; the five assault weapons come first, so each class is a contiguous run in
// class-slot order.
constexpr std::array<WeaponEntry, 10> kWeapons = {{
    {"MP5", 1, Assault, 0, 0, 0, None, true},
    {"AK47", 2, Assault, 1, 1, 1500, Cash, false},
    {"M4", 3, Assault, 2, 2, 120, Gold, false},
    {"C46", 4, Assault, 3, 3, 3000, Cash, false},
    {"MK16", 5, Assault, 4, 4, 180, Gold, false},
    {"AS50", 6, Sniper, 0, 5, 0, None, true},
    {"S32A", 7, Sniper, 1, 6, 2500, Cash, false},
    {"KSR29", 8, Sniper, 2, 7, 150, Gold, false},
    {"DragonOv", 9, Sniper, 3, 8, 4000, Cash, false},
    {"MSR", 10, Sniper, 4, 9, 220, Gold, false},
}};

// The class views take this many entries from either end of the table, so they are right only
// while each class has exactly five.
constexpr std::size_t kClassSize = 5;

std::string_view suffix(UpgradeStat stat) {
  switch (stat) {
    case UpgradeStat::Damage:
      return "DAMAGELEVEL";
    case UpgradeStat::Bullets:
      return "BULLETSLEVEL";
    case UpgradeStat::Range:
      return "RANGELEVEL";
    case UpgradeStat::Burst:
      return "BURSTLEVEL";
  }
  // Reached only by a value outside the four enumerators, as each named stat returns above.
  return {};
}

}  // namespace

const WeaponEntry* findWeapon(std::string_view name) {
  for (const WeaponEntry& weapon : kWeapons) {
    if (weapon.name == name) return &weapon;
  }
  return nullptr;
}

const WeaponEntry* findWeapon(int number) {
  // The check keeps the index below in bounds; number 7 passes and reads index 6, "S32A".
  if (number < 1 || number > static_cast<int>(kWeapons.size())) return nullptr;
  return &kWeapons[number - 1];
}

std::span<const WeaponEntry> allWeapons() {
  return kWeapons;
}

std::span<const WeaponEntry> assaultWeapons() {
  return allWeapons().first(kClassSize);
}

std::span<const WeaponEntry> sniperWeapons() {
  return allWeapons().last(kClassSize);
}

// For example, "AK47" with Range gives "AK47RANGELEVEL".
std::string upgradeLevelKey(std::string_view weaponName, UpgradeStat stat) {
  std::string key(weaponName);
  key += suffix(stat);
  return key;
}

std::string_view ownershipKey(const WeaponEntry& weapon) {
  return weapon.name;
}

bool owns(const eng::PrefStore& prefs, const WeaponEntry& weapon) {
  return weapon.ownedFromStart || prefs.getInt(ownershipKey(weapon)) == 1;
}

// Ownership is not checked here, and the other class's slot stays as it was.
void equip(eng::PrefStore& prefs, const WeaponEntry& weapon) {
  const bool primary = weapon.weaponClass == WeaponClass::Assault;
  prefs.setString(primary ? keys::PrimaryEquippedWeapon : keys::SecondaryEquippedWeapon,
                  weapon.name);
  prefs.setInt(primary ? keys::PrimaryWeapon : keys::SecondaryWeapon, weapon.number);
}

}  // namespace profile
