#pragma once
// Date-time text the way a region's settings print it: the short date, a space, the long time.
// The game writes times in this form and reads them back, so parse accepts exactly what format
// writes for the same region and nothing else.
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock.h"

namespace eng {

class DateFormat {
 public:
  // "en-US" (M/d/yyyy h:mm:ss tt), "zh-CN" (yyyy/M/d H:mm:ss), "de-DE" (dd.MM.yyyy HH:mm:ss),
  // "en-GB" (dd/MM/yyyy HH:mm:ss); nothing for any other name.
  static std::optional<DateFormat> forLocale(std::string_view name);
  // The region named by the first set one of LC_ALL, LC_TIME, LANG; en-US when that is not a
  // region we know.
  static DateFormat fromEnvironment();
  // fromEnvironment's choice for given variable values (empty means unset), e.g. "de_DE.UTF-8".
  static DateFormat fromLocaleVariables(std::string_view lcAll, std::string_view lcTime,
                                        std::string_view lang);

  std::string_view localeName() const { return localeName_; }
  std::string format(const DateTime& time) const;
  // Nothing for text this region would not have written, or for an impossible date.
  std::optional<DateTime> parse(std::string_view text) const;

 private:
  DateFormat(std::string_view localeName, std::string_view pattern)
      : localeName_(localeName), pattern_(pattern) {}

  std::string_view localeName_;
  // Field letters as in the regional settings (yyyy, M, MM, d, dd, h, H, HH, mm, ss, tt); any
  // other character stands for itself.
  std::string_view pattern_;
};

}  // namespace eng
