#pragma once
// What each day of the six-day daily reward cycle pays. The controller pays from this table and
// the panel labels its days from it, so the two cannot disagree.
#include <cstdint>
#include <string_view>

namespace menu {

inline constexpr int kDailyRewardDays = 6;

struct DayReward {
  std::string_view balanceKey;
  int32_t amount;
};

// Day 1 to 6.
DayReward dailyReward(int day);

}  // namespace menu
