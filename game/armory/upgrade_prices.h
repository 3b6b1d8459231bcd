#pragma once
// What the next upgrade step of a weapon stat costs. Damage, bullets and range climb from 0 to 5
// one step at a time, burst fire from 0 to 1. The first three steps of a stat cost cash, the last
// two gold, and burst fire costs gold. An assault weapon and the sniper weapon in the same class
// slot cost the same, so the table is kept once per class slot. The price label and the amount
// charged both come from here.
#include "game/profile/weapon_catalogue.h"

namespace armory {

enum class StepState {
  OnSale,      // the step from this level can be bought
  AtMaximum,   // the stat is fully upgraded
  OutOfRange,  // a stored level the stat never reaches: nothing is sold
};

struct UpgradeStep {
  StepState state = StepState::OutOfRange;
  int price = 0;                                         // only when OnSale
  profile::Currency currency = profile::Currency::None;  // Cash or Gold when OnSale
};

// The highest level of the stat: 1 for burst fire, 5 for the others.
int maxLevel(profile::UpgradeStat stat);

// The step from `level` of the weapon's stat.
UpgradeStep nextStep(const profile::WeaponEntry& weapon, profile::UpgradeStat stat, int level);

}  // namespace armory
