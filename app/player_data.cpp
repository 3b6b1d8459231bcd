#include "app/player_data.h"

#include <cstdlib>

namespace app {

namespace {

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::filesystem::path playerProfilePath(std::string_view xdgDataHome, std::string_view home) {
  std::filesystem::path data(xdgDataHome);
  // A relative XDG_DATA_HOME is to be ignored, as the base-directory rules say.
  if (data.empty() || data.is_relative()) {
    if (home.empty()) return {};
    data = std::filesystem::path(home) / ".local" / "share";
  }
  return data / "strike" / "profile.db";
}

std::filesystem::path playerProfilePath() {
  return playerProfilePath(environment("XDG_DATA_HOME"), environment("HOME"));
}

void deletePlayerData(const std::filesystem::path& profile, const std::filesystem::path& settings) {
  std::error_code ignored;
  for (const char* side : {"", "-journal", "-wal", "-shm"})
    std::filesystem::remove(profile.string() + side, ignored);
  std::filesystem::remove(settings, ignored);
}

}  // namespace app
