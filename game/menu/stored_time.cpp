/*
 * Formats times into profile text and parses them back, dropping those too far in the future.
 */
#include "game/menu/stored_time.h"

namespace menu {

void storeTime(eng::Engine& engine, std::string_view key, const eng::DateTime& time) {
  engine.prefs().setString(key, engine.dateFormat().format(time));
}

std::optional<eng::DateTime> readStoredTime(eng::Engine& engine, std::string_view key) {
  std::optional<eng::DateTime> stored = engine.dateFormat().parse(engine.prefs().getString(key));
  // The difference is positive when the stored time is ahead, so past times pass, as does exactly
  // 604800 seconds.
  if (stored && eng::secondsBetween(engine.clock().now(), *stored) > kLongestStoredTimeAheadSeconds)
    return std::nullopt;
  return stored;
}

}  // namespace menu
