/*
 * Looks up a day's payout in a fixed table.
 */
#include "game/menu/daily_rewards.h"

#include <array>

#include "game/profile/keys.h"

namespace menu {

DayReward dailyReward(int day) {
  namespace keys = profile::keys;
  static constexpr std::array<DayReward, kDailyRewardDays> kRewards{{
      {keys::Cash, 200},
      {keys::Cash, 300},
      {keys::Cash, 500},
      {keys::Gold, 50},
      {keys::Gold, 700},
      {keys::Gold, 1000},
  }};
  // Day 1 reads index 0; a day outside 1 to 6 makes at() throw std::out_of_range.
  return kRewards.at(day - 1);
}

}  // namespace menu
