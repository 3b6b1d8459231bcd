/*
 * Turns the seconds since the last free spin into the text of the countdown label.
 */
#include "game/menu/free_spin_countdown.h"

#include <algorithm>
#include <cstdio>

namespace menu {

std::string freeSpinCountdown(int64_t secondsSinceFreeSpin) {
  const int64_t longest = kFreeSpinWaitSeconds - 1;
  // For example, 3661 seconds elapsed leave 43199 - 3661 = 39538, shown as 10:58:58.
  const int64_t left = std::clamp<int64_t>(longest - secondsSinceFreeSpin, 0, longest);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(left / 3600),
                static_cast<int>(left / 60 % 60), static_cast<int>(left % 60));
  return text;
}

}  // namespace menu
