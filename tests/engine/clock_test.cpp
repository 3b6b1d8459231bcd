/*
 * Checks calendar arithmetic on DateTime and the Clock that turns frame lengths into whole
 * seconds. advance() gathers part seconds, which show in now() only once they fill a second, and
 * set() starts the gathering afresh. The last test covers reading a date from ISO text, where a
 * malformed or impossible date gives an empty result.
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(DateTimeTest, SecondsBetweenCountsRealCalendarDays) {
  struct Case {
    DateTime from, to;
    int64_t seconds;
  };
  const Case cases[] = {
      {{2026, 1, 31, 23, 59, 59}, {2026, 2, 1, 0, 0, 0}, 1},
      {{2026, 12, 31, 23, 0, 0}, {2027, 1, 1, 1, 0, 0}, 2 * 3600},
      {{2024, 2, 28, 0, 0, 0}, {2024, 3, 1, 0, 0, 0}, 2 * 86400},  // leap day in between
      {{2026, 2, 28, 0, 0, 0}, {2026, 3, 1, 0, 0, 0}, 86400},
      {{2100, 2, 28, 0, 0, 0}, {2100, 3, 1, 0, 0, 0}, 86400},      // century, not a leap year
      {{2000, 2, 28, 0, 0, 0}, {2000, 3, 1, 0, 0, 0}, 2 * 86400},  // every 400 years it is
      {{2024, 1, 1, 0, 0, 0}, {2025, 1, 1, 0, 0, 0}, 366 * 86400},
      {{2026, 3, 5, 12, 0, 0}, {2026, 3, 5, 11, 59, 30}, -30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.year << "-" << c.from.month << "-" << c.from.day);
    // Each row is tried three ways: the difference, the difference added to the start, and the
    // difference taken from the end. Counting and adding must therefore undo each other, also
    // across leap days and for the negative row.
    EXPECT_EQ(secondsBetween(c.from, c.to), c.seconds);
    EXPECT_EQ(c.from.addSeconds(c.seconds), c.to);
    EXPECT_EQ(c.to.addSeconds(-c.seconds), c.from);
  }
}

TEST(DateTimeTest, DaysBetweenKeepsTheFraction) {
  // The 20th to the 22nd is two days, and 18 of 24 hours add 0.75.
  EXPECT_DOUBLE_EQ(daysBetween({2026, 12, 20, 0, 0, 0}, {2026, 12, 22, 18, 0, 0}), 2.75);
}

TEST(DateTimeTest, ComparesChronologically) {
  EXPECT_LT((DateTime{2026, 1, 31, 23, 59, 59}), (DateTime{2026, 2, 1, 0, 0, 0}));
  EXPECT_LT((DateTime{2025, 12, 31, 0, 0, 0}), (DateTime{2026, 1, 1, 0, 0, 0}));
  EXPECT_EQ((DateTime{2026, 5, 6, 7, 8, 9}), (DateTime{2026, 5, 6, 7, 8, 9}));
}

TEST(ClockTest, SixtyFramesOfASixtiethMakeExactlyOneSecond) {
  Clock clock;
  clock.set({2026, 12, 31, 23, 59, 59});
  // After 59 frames the clock holds 59/60 of a second and must not have moved; the 60th frame
  // carries through every field up to the year.
  for (int frame = 0; frame < 59; ++frame) clock.advance(1.0 / 60.0);
  EXPECT_EQ(clock.now(), (DateTime{2026, 12, 31, 23, 59, 59}));
  clock.advance(1.0 / 60.0);
  EXPECT_EQ(clock.now(), (DateTime{2027, 1, 1, 0, 0, 0}));
}

TEST(ClockTest, EveryFrameRateTicksOnTheWholeSecondWithoutDrift) {
  const DateTime start{2026, 1, 1, 0, 0, 0};
  for (int framesPerSecond : {3, 7, 10, 30, 60, 75, 90, 120, 144, 240}) {
    SCOPED_TRACE(framesPerSecond);
    Clock clock;
    clock.set(start);
    for (int second = 1; second <= 200; ++second) {
      // Runs one frame short of the second, so the checks on either side of the last advance catch
      // a tick that comes a frame early or late. Lengths such as 1/3 or 1/7 have no exact binary
      // value, and a plain running sum could slip over 200 seconds.
      for (int frame = 1; frame < framesPerSecond; ++frame) clock.advance(1.0 / framesPerSecond);
      ASSERT_EQ(secondsBetween(start, clock.now()), second - 1);
      clock.advance(1.0 / framesPerSecond);
      ASSERT_EQ(secondsBetween(start, clock.now()), second);
    }
  }
}

TEST(ClockTest, SetDropsThePartSecond) {
  Clock clock;
  clock.set({2026, 1, 1, 0, 0, 0});
  clock.advance(0.75);
  // Were the 0.75 kept, the 0.5 added next would make 1.25 and the clock would read one second
  // past midnight.
  clock.set({2026, 6, 1, 0, 0, 0});
  clock.advance(0.5);
  EXPECT_EQ(clock.now(), (DateTime{2026, 6, 1, 0, 0, 0}));
}

TEST(ClockTest, StartsAtARealLocalTime) {
  EXPECT_TRUE(Clock().now().isValid());
}

TEST(ClockTest, ParseIsoReadsOnlyRealDates) {
  EXPECT_EQ(Clock::parseIso("2024-02-29T23:05:09"), (DateTime{2024, 2, 29, 23, 5, 9}));
  EXPECT_EQ(Clock::parseIso("2000-02-29T00:00:00"), (DateTime{2000, 2, 29, 0, 0, 0}));
  // 1900 is a century not divisible by 400, so it has no 29 February, unlike 2000 above. The last
  // two texts have the right length of 19 characters, so a check of length alone would let them
  // through.
  for (const char* text :
       {"", "1900-02-29T00:00:00", "2026-02-29T00:00:00", "2026-13-01T00:00:00",
        "2026-12-22T24:00:00", "2026-12-22T19:60:00", "2026-12-22 19:05:09", "2026-12-22T19:05:09Z",
        "2026-12-22T19:05", "2026-1-22T19:05:09x", "+026-12-22T19:05:09"}) {
    EXPECT_EQ(Clock::parseIso(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace eng
