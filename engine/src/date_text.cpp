/*
 * Dates are written and parsed by walking a region's pattern token by token. Both directions share
 * nextToken, and parse ends by formatting its result and comparing that with the input, so a
 * change to one direction must be matched in the other. The region is picked by exact name or from
 * locale variables, with en-US as the fallback.
 */
#include "engine/date_text.h"

#include <array>
#include <cstdlib>

namespace eng {
namespace {

struct Region {
  std::string_view name;
  std::string_view pattern;
};

constexpr std::array kRegions{
    Region{"en-US", "M/d/yyyy h:mm:ss tt"},
    Region{"zh-CN", "yyyy/M/d H:mm:ss"},
    Region{"de-DE", "dd.MM.yyyy HH:mm:ss"},
    Region{"en-GB", "dd/MM/yyyy HH:mm:ss"},
};

// A pattern character outside this set is a literal; a letter added here also needs a case in both
// format and parse.
constexpr std::string_view kFieldLetters = "yMdhHmst";

// One field of a pattern: a run of the same field letter, or a single literal character.
std::string_view nextToken(std::string_view pattern, size_t pos) {
  const char c = pattern[pos];
  size_t end = pos + 1;
  if (kFieldLetters.find(c) != std::string_view::npos) {
    while (end < pattern.size() && pattern[end] == c) ++end;
  }
  // "yyyy/M" is split into "yyyy", "/" and "M".
  return pattern.substr(pos, end - pos);
}

// Hours 0 and 12 both give 12, and 13 gives 1.
int twelveHour(int hour) {
  return hour % 12 == 0 ? 12 : hour % 12;
}

// Pads but never cuts: 7 with two digits is "07", while 2024 with one digit stays "2024".
void appendNumber(std::string& out, int value, size_t minDigits) {
  const std::string digits = std::to_string(value);
  if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

// Reads up to `maxDigits` digits (at least one) at `pos`, moving `pos` past them.
std::optional<int> readNumber(std::string_view text, size_t& pos, size_t maxDigits) {
  int value = 0;
  size_t count = 0;
  // The digit limit also bounds the value: parse asks for at most four digits, so the int cannot
  // overflow.
  while (count < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++count;
  }
  if (count == 0) return std::nullopt;
  return value;
}

// "de_DE.UTF-8" or "de_DE@euro" -> "de-DE".
std::string regionNameFromLocaleVariable(std::string_view value) {
  // Without either mark find_first_of gives npos, and substr then keeps the whole value.
  std::string name(value.substr(0, value.find_first_of(".@")));
  for (char& c : name) {
    if (c == '_') c = '-';
  }
  return name;
}

}  // namespace

std::optional<DateFormat> DateFormat::forLocale(std::string_view name) {
  for (const Region& region : kRegions) {
    // The comparison is exact, so "de" or "de-de" finds no region.
    if (region.name == name) return DateFormat(region.name, region.pattern);
  }
  return std::nullopt;
}

DateFormat DateFormat::fromEnvironment() {
  auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    // An unset variable becomes empty text, which fromLocaleVariables treats as not set.
    return std::string_view(value ? value : "");
  };
  return fromLocaleVariables(variable("LC_ALL"), variable("LC_TIME"), variable("LANG"));
}

DateFormat DateFormat::fromLocaleVariables(std::string_view lcAll, std::string_view lcTime,
                                           std::string_view lang) {
  // As in POSIX, the first one set decides, even when it names a region we do not know.
  const std::string_view chosen = !lcAll.empty() ? lcAll : !lcTime.empty() ? lcTime : lang;
  if (auto format = forLocale(regionNameFromLocaleVariable(chosen))) return *format;
  // Reached for unknown names too: "C.UTF-8" is cut to "C", which is not in the table. The
  // dereference relies on en-US staying in kRegions.
  return *forLocale("en-US");
}

std::string DateFormat::format(const DateTime& time) const {
  std::string out;
  for (size_t pos = 0; pos < pattern_.size();) {
    const std::string_view token = nextToken(pattern_, pos);
    pos += token.size();
    // The length of the run is the minimum number of digits: "d" writes 5 as "5", "dd" writes it
    // as "05".
    const size_t width = token.size();
    switch (token[0]) {
      case 'y':
        appendNumber(out, time.year, width);
        break;
      case 'M':
        appendNumber(out, time.month, width);
        break;
      case 'd':
        appendNumber(out, time.day, width);
        break;
      case 'h':
        appendNumber(out, twelveHour(time.hour), width);
        break;
      case 'H':
        appendNumber(out, time.hour, width);
        break;
      case 'm':
        appendNumber(out, time.minute, width);
        break;
      case 's':
        appendNumber(out, time.second, width);
        break;
      case 't':
        out += time.hour < 12 ? "AM" : "PM";
        break;
      default:
        out += token;
        break;
    }
  }
  return out;
}

std::optional<DateTime> DateFormat::parse(std::string_view text) const {
  DateTime time;
  // The 12-hour value is held back, since its meaning depends on the marker, which may come later
  // in the pattern. -1 means the pattern had no such field.
  int twelveHourValue = -1;
  std::optional<bool> afternoon;
  size_t at = 0;
  for (size_t pos = 0; pos < pattern_.size();) {
    const std::string_view token = nextToken(pattern_, pos);
    pos += token.size();
    const char field = token[0];
    if (field == 't') {
      // `at` moves only past text that was matched, so it never exceeds the size and substr cannot
      // throw; at the end it yields an empty marker, which is refused.
      const std::string_view marker = text.substr(at, 2);
      if (marker != "AM" && marker != "PM") return std::nullopt;
      afternoon = marker == "PM";
      at += 2;
      continue;
    }
    if (kFieldLetters.find(field) == std::string_view::npos) {
      if (text.substr(at, token.size()) != token) return std::nullopt;
      at += token.size();
      continue;
    }
    // Lenient about width for now: "05" is read as 5 even for a single "M", and the comparison at
    // the end refuses it.
    const auto number = readNumber(text, at, field == 'y' ? 4 : 2);
    if (!number) return std::nullopt;
    switch (field) {
      case 'y':
        time.year = *number;
        break;
      case 'M':
        time.month = *number;
        break;
      case 'd':
        time.day = *number;
        break;
      case 'h':
        twelveHourValue = *number;
        break;
      case 'H':
        time.hour = *number;
        break;
      case 'm':
        time.minute = *number;
        break;
      case 's':
        time.second = *number;
        break;
    }
  }
  // Text left over after the pattern is an error.
  if (at != text.size()) return std::nullopt;
  if (twelveHourValue >= 0) {
    if (twelveHourValue < 1 || twelveHourValue > 12 || !afternoon) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
    time.hour = twelveHourValue % 12 + (*afternoon ? 12 : 0);
  }
  // Widths and leading zeros must also be the ones this region writes.
  if (!time.isValid() || format(time) != text) return std::nullopt;
  return time;
}

}  // namespace eng
