#pragma once
// The free spin comes back 12 hours after the last one. The panel counts the wait down from
// 11:59:59 to 00:00:00, so the label reaches zero exactly when the free spin returns.
#include <cstdint>
#include <string>

namespace menu {

inline constexpr int64_t kFreeSpinWaitSeconds = 12 * 60 * 60;

// True once a whole 12 hours have passed since the last free spin.
inline bool freeSpinDue(int64_t secondsSinceFreeSpin) {
  return secondsSinceFreeSpin >= kFreeSpinWaitSeconds;
}

// "HH:MM:SS" left on the countdown. Held at 00:00:00 once the wait is over and at 11:59:59 while
// the device clock stands before the free spin, so the label never shows negative or
// out-of-range numbers.
std::string freeSpinCountdown(int64_t secondsSinceFreeSpin);

}  // namespace menu
