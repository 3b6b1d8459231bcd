/*
 * Answers stat queries from a weapon name and an upgrade level, without reading the profile
 * itself. Damage and range come from a table private to this code, while magazine size is computed
 * from the weapon's class in the catalogue. Both sources are searched by exact name, so a weapon
 * needs the same spelling in each.
 */
#include "game/profile/weapon_stats.h"

#include <array>

#include "game/profile/weapon_catalogue.h"

namespace profile {

namespace {

constexpr int kMaxLevel = 5;

struct StatsRow {
  std::string_view name;
  std::array<int, kMaxLevel> damage;
  std::array<float, kMaxLevel> range;
};

// Rows are found by name, so their order is free; a weapon without a row would get a magazine size
// but no damage or range.
constexpr std::array<StatsRow, 10> kRows = {{
    {"MP5", {30, 40, 80, 100, 120}, {50, 60, 65, 70, 80}},
    {"AK47", {50, 80, 100, 150, 180}, {60, 70, 80, 90, 100}},
    {"M4", {120, 150, 180, 200, 220}, {65, 75, 90, 100, 110}},
    {"C46", {150, 180, 200, 230, 250}, {75, 85, 95, 110, 120}},
    {"MK16", {200, 210, 240, 260, 300}, {100, 110, 130, 140, 150}},
    {"AS50", {80, 100, 120, 130, 150}, {200, 250, 300, 320, 350}},
    {"S32A", {100, 120, 150, 180, 200}, {200, 250, 300, 350, 400}},
    {"KSR29", {130, 150, 200, 250, 300}, {200, 250, 300, 400, 500}},
    {"DragonOv", {250, 300, 350, 400, 450}, {350, 400, 450, 500, 600}},
    {"MSR", {200, 300, 400, 500, 600}, {450, 500, 600, 750, 800}},
}};

// Has to pass before level - 1 is used as an index, because level 0 would reach in front of the
// array.
bool validLevel(int level) {
  return level >= 1 && level <= kMaxLevel;
}

const StatsRow* findRow(std::string_view name) {
  for (const StatsRow& row : kRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace

std::optional<int> weaponDamage(std::string_view name, int level) {
  const StatsRow* row = findRow(name);
  if (!row || !validLevel(level)) return std::nullopt;
  // "M4" at level 3 reads index 2, which is 180.
  return row->damage[level - 1];
}

// At level 3 "AK47" gets 20 + 5 * 2 = 30 rounds and "AS50" gets 3.
std::optional<int> weaponMagazine(std::string_view name, int level) {
  const WeaponEntry* weapon = findWeapon(name);
  if (!weapon || !validLevel(level)) return std::nullopt;
  // Assault magazines grow by five rounds a level; a sniper holds as many rounds as its level.
  if (weapon->weaponClass == WeaponClass::Assault) return 20 + 5 * (level - 1);
  return level;
}

std::optional<float> weaponRange(std::string_view name, int level) {
  const StatsRow* row = findRow(name);
  if (!row || !validLevel(level)) return std::nullopt;
  return row->range[level - 1];
}

}  // namespace profile
