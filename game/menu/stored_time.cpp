/*
 * Round-trips a time through one preference string; writing and reading share the engine's date
 * format, so they always match.
 */
#include "game/menu/stored_time.h"

namespace menu {

void storeTime(eng::Engine& engine, std::string_view key, const eng::DateTime& time) {
  engine.prefs().setString(key, engine.dateFormat().format(time));
}

std::optional<eng::DateTime> readStoredTime(eng::Engine& engine, std::string_view key) {
  return engine.dateFormat().parse(engine.prefs().getString(key));
}

}  // namespace menu
