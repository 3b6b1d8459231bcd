#pragma once
// The menu's timed rewards keep their times in the profile as text in the device's regional
// date-time form (short date, a space, long time), so a profile reads back under the format that
// wrote it.
//
// A stored text that cannot be read back (the region changed, the text was damaged) counts as a
// wait that starts now: the caller writes the current time over it and grants nothing for it.
// The wait then runs its normal length from now, so a reward can be late once but never blocked
// for good, and changing the region never hands out a reward.
//
// A stored time more than a week ahead of the device clock counts as unreadable too: it was
// written while the clock ran ahead, and keeping it would lock the reward until that date comes
// round, years perhaps. A clock set back by less keeps its stored time, and the wait counts from
// it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/engine.h"

namespace menu {

void storeTime(eng::Engine& engine, std::string_view key, const eng::DateTime& time);

inline constexpr int64_t kLongestStoredTimeAheadSeconds = 7 * 24 * 60 * 60;

// The time under key, or nothing when it is absent, not readable in the current regional form, or
// more than a week ahead of now.
std::optional<eng::DateTime> readStoredTime(eng::Engine& engine, std::string_view key);

}  // namespace menu
