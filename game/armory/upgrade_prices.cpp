/*
 * Prices a weapon's next upgrade from a table by class slot: cash for the first levels, gold for
 * the rest, and one gold step for Burst.
 */
#include "game/armory/upgrade_prices.h"

#include <array>

namespace armory {

namespace {

using profile::Currency;
using profile::UpgradeStat;

constexpr int kCashSteps = 3;  // the steps from levels 0, 1 and 2
constexpr int kGoldSteps = 2;  // the steps from levels 3 and 4

struct ClassSlotPrices {
  std::array<int, kCashSteps> cash;
  std::array<int, kGoldSteps> gold;
  int burstGold;
};

// Indexed by class slot: "MP5"/"AS50", "AK47"/"S32A", "M4"/"KSR29", "C46"/"DragonOv", "MK16"/"MSR".
constexpr std::array<ClassSlotPrices, 5> kPrices = {{
    {{300, 600, 900}, {30, 40}, 30},
    {{400, 700, 1000}, {40, 60}, 50},
    {{500, 900, 1200}, {50, 70}, 80},
    {{600, 1000, 1400}, {60, 80}, 120},
    {{700, 1200, 1500}, {70, 100}, 150},
}};

}  // namespace

// Also the number of steps, as levels start at 0: 3 + 2 = 5 for stats other than Burst.
int maxLevel(UpgradeStat stat) {
  return stat == UpgradeStat::Burst ? 1 : kCashSteps + kGoldSteps;
}

UpgradeStep nextStep(const profile::WeaponEntry& weapon, UpgradeStat stat, int level) {
  const int top = maxLevel(stat);
  if (level == top) return {StepState::AtMaximum};
  if (level < 0 || level > top) return {StepState::OutOfRange};

  // Throws std::out_of_range for a class slot outside the table, but only once the level checks
  // have passed.
  const ClassSlotPrices& prices = kPrices.at(weapon.classSlot);
  if (stat == UpgradeStat::Burst) return {StepState::OnSale, prices.burstGold, Currency::Gold};
  if (level < kCashSteps) return {StepState::OnSale, prices.cash[level], Currency::Cash};
  // Gold starts again at index 0: level 4 in slot 0 reads gold[4 - 3], which is 40.
  return {StepState::OnSale, prices.gold[level - kCashSteps], Currency::Gold};
}

}  // namespace armory
