/*
 * Checks the upgrade table that gives a weapon's damage, magazine size and range for its name and
 * level. One test walks expected rows through the three lookups; the other feeds names and levels
 * outside the table and expects no value from any of them. The lookups are plain functions, so no
 * engine or profile is set up.
 */
#include "game/profile/weapon_stats.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

struct StatsCase {
  std::string_view name;
  int level;
  int damage;
  int magazine;
  float range;
};

// Both ends of every weapon's row.
const std::vector<StatsCase> kRows = {
    {"MP5", 1, 30, 20, 50},
    {"MP5", 5, 120, 40, 80},
    {"AK47", 1, 50, 20, 60},
    {"AK47", 5, 180, 40, 100},
    {"M4", 1, 120, 20, 65},
    {"M4", 5, 220, 40, 110},
    {"C46", 1, 150, 20, 75},
    {"C46", 5, 250, 40, 120},
    {"MK16", 1, 200, 20, 100},
    {"MK16", 5, 300, 40, 150},
    {"AS50", 1, 80, 1, 200},
    {"AS50", 5, 150, 5, 350},
    {"S32A", 1, 100, 1, 200},
    {"S32A", 5, 200, 5, 400},
    {"KSR29", 1, 130, 1, 200},
    {"KSR29", 5, 300, 5, 500},
    {"DragonOv", 1, 250, 1, 350},
    {"DragonOv", 5, 450, 5, 600},
    {"MSR", 1, 200, 1, 450},
    {"MSR", 5, 600, 5, 800},
    // A few middle levels, where a row shifted by one would show.
    {"MP5", 3, 80, 30, 65},
    {"AS50", 4, 130, 4, 320},
    {"MSR", 4, 500, 4, 750},
    {"C46", 2, 180, 25, 85},
};

// The middle rows also rule out interpolation: halfway between MP5's 30 and 120 lies 75, but level
// 3 must give 80.
TEST(WeaponStats, LevelsBuyTheTabledValues) {
  for (const StatsCase& c : kRows) {
    EXPECT_EQ(profile::weaponDamage(c.name, c.level), c.damage) << c.name << " L" << c.level;
    EXPECT_EQ(profile::weaponMagazine(c.name, c.level), c.magazine) << c.name << " L" << c.level;
    // Exact comparison works for these floats because the tabled ranges are whole numbers, which a
    // float holds without rounding.
    EXPECT_EQ(profile::weaponRange(c.name, c.level), c.range) << c.name << " L" << c.level;
  }
}

// Levels 0 and 6 sit just outside the valid 1 to 5. The lower-case and trailing-space names show
// that names must match exactly, with no trimming or case folding.
TEST(WeaponStats, UnknownWeaponOrLevelLeavesTheSceneValue) {
  struct Case {
    std::string_view name;
    int level;
  };
  // Level 0 is what a never-seeded profile reads.
  for (const Case& c : std::vector<Case>{{"MP5", 0},
                                         {"MP5", 6},
                                         {"DragonOv", -1},
                                         {"MSR", 100},
                                         {"Grenade", 1},
                                         {"dragonov", 3},
                                         {"MP5 ", 1},
                                         {"", 1}}) {
    EXPECT_FALSE(profile::weaponDamage(c.name, c.level)) << c.name << " L" << c.level;
    EXPECT_FALSE(profile::weaponMagazine(c.name, c.level)) << c.name << " L" << c.level;
    EXPECT_FALSE(profile::weaponRange(c.name, c.level)) << c.name << " L" << c.level;
  }
}

}  // namespace
