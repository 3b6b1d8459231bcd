/*
 * Keeps a calendar date and time that moves on in whole seconds, with the date arithmetic and
 * parsing it needs. Sums and differences go through a count of seconds from 1970, in which each
 * day has 86400 seconds and no time zone plays a part. A clock starts at the machine's local time,
 * and advance gathers fractions until a whole second is due.
 */
#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace eng {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 in the proleptic Gregorian calendar (H. Hinnant's days_from_civil).
int64_t daysFromCivil(int64_t year, int month, int day) {
  // Years are counted from March here, so January and February belong to the year before and a
  // leap day comes last.
  year -= month <= 2;
  // Division truncates towards zero, so the 399 makes negative years round down: year -1 falls in
  // era -1.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // Months count from March as 0, and (153 * m + 2) / 5 is the number of days before month m. For
  // 1 May, m is 2 and 308 / 5 = 61, March and April together.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days. For 1970-01-01 the sum is 584388 + 135080 - 719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of daysFromCivil.
void civilFromDays(int64_t days, int& year, int& month, int& day) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // Leap days already passed are taken out before dividing by 365, so a leap day stays in its own
  // year: day 1460 gives (1460 - 1) / 365 = 3, not 4.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

int64_t toEpochSeconds(const DateTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + t.hour * 3600 + t.minute * 60 +
         t.second;
}

DateTime fromEpochSeconds(int64_t seconds) {
  int64_t days = seconds / kSecondsPerDay;
  int64_t secondOfDay = seconds % kSecondsPerDay;
  // Times before 1970 leave a negative remainder; -1 becomes day -1, second 86399.
  if (secondOfDay < 0) {
    secondOfDay += kSecondsPerDay;
    --days;
  }
  DateTime t;
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(secondOfDay / 3600);
  t.minute = static_cast<int>(secondOfDay / 60 % 60);
  t.second = static_cast<int>(secondOfDay % 60);
  return t;
}

DateTime machineLocalTime() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

// Reads exactly `width` digits at `pos`.
std::optional<int> fixedDigits(std::string_view text, size_t pos, size_t width) {
  int value = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    // There is no bounds check here: parseIso has already made sure of the text's length. Signs
    // and spaces fail as well.
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps the table index in range.
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::isValid() const {
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) && hour >= 0 &&
         hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

DateTime DateTime::addSeconds(int64_t seconds) const {
  return fromEpochSeconds(toEpochSeconds(*this) + seconds);
}

// Positive when b is the later time.
int64_t secondsBetween(const DateTime& a, const DateTime& b) {
  return toEpochSeconds(b) - toEpochSeconds(a);
}

double daysBetween(const DateTime& a, const DateTime& b) {
  return static_cast<double>(secondsBetween(a, b)) / kSecondsPerDay;
}

Clock::Clock() : current_(machineLocalTime()) {}

void Clock::set(const DateTime& time) {
  current_ = time;
  // Drops the fraction gathered before, so the new time starts on a full second.
  pendingSeconds_ = 0.0;
}

void Clock::advance(double seconds) {
  // A NaN or infinity added to pendingSeconds_ would never leave it again.
  if (!std::isfinite(seconds)) return;
  pendingSeconds_ += seconds;
  // Frame times like 1/60 are not exact in binary; the small allowance lets sixty of them make
  // the whole second they stand for instead of stopping a hair short.
  constexpr double kRoundingAllowance = 1e-9;
  // Rounding down also serves negative steps: from nothing pending, -0.25 takes one second off the
  // time and leaves 0.75 pending.
  const double whole = std::floor(pendingSeconds_ + kRoundingAllowance);
  if (whole == 0.0) return;
  // May leave a hair less than zero, which the allowance absorbs on the next call.
  pendingSeconds_ -= whole;
  current_ = current_.addSeconds(static_cast<int64_t>(whole));
}

// Accepts only the exact form 2024-02-29T23:59:59, without fraction or zone, and returns nothing
// for a date that does not exist.
std::optional<DateTime> Clock::parseIso(std::string_view text) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const auto year = fixedDigits(text, 0, 4), month = fixedDigits(text, 5, 2),
             day = fixedDigits(text, 8, 2), hour = fixedDigits(text, 11, 2),
             minute = fixedDigits(text, 14, 2), second = fixedDigits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const DateTime time{*year, *month, *day, *hour, *minute, *second};
  if (!time.isValid()) return std::nullopt;
  return time;
}

}  // namespace eng
