#pragma once
// The game's wall clock: local date and time in whole seconds. It starts at the machine's local
// time, the engine advances it by each frame's real time, and tests and the headless driver set it.
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

bool isLeapYear(int year);
int daysInMonth(int year, int month);

// A local calendar date and time of day. Field order makes the default comparison chronological.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const DateTime&) const = default;

  // True when every field is in range for a real date (day within its month, 0-23 h, 0-59 m/s).
  bool isValid() const;
  // The moment `seconds` later (earlier when negative), carried across days, months and years.
  DateTime addSeconds(int64_t seconds) const;
};

// b - a, in seconds.
int64_t secondsBetween(const DateTime& a, const DateTime& b);
// b - a, in days with the fraction kept (seconds / 86400).
double daysBetween(const DateTime& a, const DateTime& b);

class Clock {
 public:
  // Starts at the machine's current local time.
  Clock();

  DateTime now() const { return current_; }
  // Jumps to `time`, dropping any part-second carried from earlier frames.
  void set(const DateTime& time);
  // Moves on by a frame's real time. The part-second is carried to later frames, so many short
  // frames add up to whole seconds without drift.
  void advance(double seconds);

  // Reads "YYYY-MM-DDTHH:MM:SS" (the driver's `clock set`); nothing for any other text or an
  // impossible date.
  static std::optional<DateTime> parseIso(std::string_view text);

 private:
  DateTime current_;
  double pendingSeconds_ = 0.0;
};

}  // namespace eng
