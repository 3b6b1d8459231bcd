#pragma once
// The game's ten weapons, fixed at build time. A weapon's name is its identity in every menu and
// the stem of its profile keys; its number (1 to 10) is what the mission uses to pick it.
#include <span>
#include <string>
#include <string_view>

#include "engine/pref_store.h"

namespace profile {

// Assault weapons fill the primary slot, sniper weapons the secondary slot.
enum class WeaponClass { Assault, Sniper };
enum class Currency { None, Cash, Gold };

struct WeaponEntry {
  std::string_view name;
  int number;  // 1 to 10
  WeaponClass weaponClass;
  int classSlot;        // 0 to 4 within the class; indexes the shop's per-class lists
  int catalogueIndex;   // number - 1; indexes the upgrade panel's and briefing's lists
  int price;            // 0 for the two starting weapons
  Currency currency;    // None for the two starting weapons
  bool ownedFromStart;  // "MP5" and "AS50": every profile owns them
};

// Exact, case-sensitive match against the ten names; null for anything else.
const WeaponEntry* findWeapon(std::string_view name);
// 1 to 10; null for any other number.
const WeaponEntry* findWeapon(int number);

// All ten in number order.
std::span<const WeaponEntry> allWeapons();
// Each class in class-slot order.
std::span<const WeaponEntry> assaultWeapons();
std::span<const WeaponEntry> sniperWeapons();

enum class UpgradeStat { Damage, Bullets, Range, Burst };

// Weapon name followed directly by "DAMAGELEVEL", "BULLETSLEVEL", "RANGELEVEL" or "BURSTLEVEL".
std::string upgradeLevelKey(std::string_view weaponName, UpgradeStat stat);

// The ownership key is the weapon's name: 1 = owned.
std::string_view ownershipKey(const WeaponEntry& weapon);

// Starting weapons are always owned and their key is never read; any other weapon is owned only
// when its key reads exactly 1.
bool owns(const eng::PrefStore& prefs, const WeaponEntry& weapon);

// Puts the weapon in its class's slot: assault as primary, sniper as secondary. The name and the
// number are written together (name first) so menus and mission always agree on the weapon.
void equip(eng::PrefStore& prefs, const WeaponEntry& weapon);

}  // namespace profile
