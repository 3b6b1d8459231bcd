/*
 * Checks the shop's upgrade prices against a list written out by hand. Given a weapon, a stat and
 * the level already reached, nextStep answers with a state, a price and a currency. The first test
 * walks the steps that are on sale, and the second covers the levels where nothing is left to
 * sell.
 */
#include "game/armory/upgrade_prices.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using armory::StepState;
using profile::Currency;
using profile::UpgradeStat;

// The index into steps is the level being left, so MP5 goes from level 2 to 3 for steps[2], 900
// cash.
struct PriceRow {
  const char* weapon;
  std::array<int, 5> steps;  // from levels 0 to 4: three in cash, then two in gold
  int burst;
};

// The price list as the shop publishes it, weapon by weapon.
const std::vector<PriceRow> kPriceList = {
    {"MP5", {300, 600, 900, 30, 40}, 30},         {"AK47", {400, 700, 1000, 40, 60}, 50},
    {"M4", {500, 900, 1200, 50, 70}, 80},         {"C46", {600, 1000, 1400, 60, 80}, 120},
    {"MK16", {700, 1200, 1500, 70, 100}, 150},    {"AS50", {300, 600, 900, 30, 40}, 30},
    {"S32A", {400, 700, 1000, 40, 60}, 50},       {"KSR29", {500, 900, 1200, 50, 70}, 80},
    {"DragonOv", {600, 1000, 1400, 60, 80}, 120}, {"MSR", {700, 1200, 1500, 70, 100}, 150},
};

TEST(UpgradePrices, EveryStepOfEveryWeaponCostsWhatThePriceListSays) {
  for (const PriceRow& row : kPriceList) {
    const profile::WeaponEntry* weapon = profile::findWeapon(row.weapon);
    ASSERT_NE(weapon, nullptr) << row.weapon;
    // These three stats share one price row; burst has a single step and is checked on its own
    // below.
    for (UpgradeStat stat : {UpgradeStat::Damage, UpgradeStat::Bullets, UpgradeStat::Range}) {
      for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(std::string(row.weapon) + " stat " + std::to_string(static_cast<int>(stat)) +
                     " from level " + std::to_string(level));
        const armory::UpgradeStep step = armory::nextStep(*weapon, stat, level);
        EXPECT_EQ(step.state, StepState::OnSale);
        EXPECT_EQ(step.price, row.steps[level]);
        // The currency changes at level 3: AK47 pays 1000 cash from level 2 and 40 gold from level
        // 3.
        EXPECT_EQ(step.currency, level < 3 ? Currency::Cash : Currency::Gold);
      }
    }
    const armory::UpgradeStep burst = armory::nextStep(*weapon, UpgradeStat::Burst, 0);
    EXPECT_EQ(burst.state, StepState::OnSale) << row.weapon;
    EXPECT_EQ(burst.price, row.burst) << row.weapon;
    EXPECT_EQ(burst.currency, Currency::Gold) << row.weapon;
  }
}

TEST(UpgradePrices, NothingIsSoldAtTheTopLevelOrOutsideTheRange) {
  // The top level itself is AtMaximum, 5 for most stats and 1 for burst; one beyond it, or below
  // zero, is OutOfRange.
  struct Case {
    UpgradeStat stat;
    int level;
    StepState state;
  };
  const std::vector<Case> cases = {
      {UpgradeStat::Damage, 5, StepState::AtMaximum},
      {UpgradeStat::Bullets, 5, StepState::AtMaximum},
      {UpgradeStat::Range, 5, StepState::AtMaximum},
      {UpgradeStat::Burst, 1, StepState::AtMaximum},
      {UpgradeStat::Damage, 6, StepState::OutOfRange},
      {UpgradeStat::Range, -1, StepState::OutOfRange},
      {UpgradeStat::Burst, 2, StepState::OutOfRange},
      {UpgradeStat::Burst, -1, StepState::OutOfRange},
  };
  // Runs over the whole catalogue, so a weapon added there is held to the same limits.
  for (const profile::WeaponEntry& weapon : profile::allWeapons()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(weapon.name) + " level " + std::to_string(c.level));
      EXPECT_EQ(armory::nextStep(weapon, c.stat, c.level).state, c.state);
    }
  }
}

}  // namespace
