/*
 * Works out where the profile database and the settings file live, words two messages about the
 * profile, and deletes the player's files. The path functions without arguments read the
 * environment and hand over to those with arguments, which use neither the environment nor the
 * disk.
 */
#include "app/player_data.h"

#include <cstdlib>

namespace app {

namespace {

std::string_view environment(const char* name) {
  // std::getenv gives null for an unset variable, and a string_view must not be built from null.
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The base directory's own folder when it is an absolute path (a relative one is to be ignored,
// as the base-directory rules say), else the fallback under HOME; empty when neither is known.
std::filesystem::path xdgFolder(std::string_view base, std::string_view home,
                                const std::filesystem::path& fallback) {
  // With home "/h" and the fallback ".config", a base of "data" is relative and gives
  // "/h/.config/strike"; a base of "/d" gives "/d/strike" whatever home holds.
  std::filesystem::path folder(base);
  if (folder.empty() || folder.is_relative()) {
    if (home.empty()) return {};
    folder = std::filesystem::path(home) / fallback;
  }
  return folder / "strike";
}

}  // namespace

std::filesystem::path playerProfilePath(std::string_view xdgDataHome, std::string_view home) {
  std::filesystem::path folder =
      xdgFolder(xdgDataHome, home, std::filesystem::path(".local") / "share");
  // An empty folder has to stay empty: appending to it would give a bare "profile.db" in the
  // working directory.
  return folder.empty() ? folder : folder / "profile.db";
}

std::filesystem::path playerProfilePath() {
  return playerProfilePath(environment("XDG_DATA_HOME"), environment("HOME"));
}

std::filesystem::path playerSettingsPath(std::string_view xdgConfigHome, std::string_view home) {
  std::filesystem::path folder = xdgFolder(xdgConfigHome, home, ".config");
  return folder.empty() ? folder : folder / "settings.json";
}

std::filesystem::path playerSettingsPath() {
  return playerSettingsPath(environment("XDG_CONFIG_HOME"), environment("HOME"));
}

std::string anotherCopyMessage(const std::filesystem::path& profile) {
  return "another copy of the game has this profile open (" + profile.string() +
         "); close it and start again";
}

std::string unsavedMessage(const std::filesystem::path& profile, const std::string& failure) {
  return "the last progress could not be saved to " + profile.string() + " (" + failure +
         ") and is lost";
}

void deletePlayerData(const std::filesystem::path& profile, const std::filesystem::path& settings) {
  std::error_code ignored;
  // The side names are added after the full name, as in profile.db-wal, while the lock below
  // replaces the extension, as in profile.lock. Errors are not looked at, so one file that cannot
  // be removed does not stop the others.
  for (const char* side : {"", "-journal", "-wal", "-shm"})
    std::filesystem::remove(profile.string() + side, ignored);
  std::filesystem::path lock = profile;
  std::filesystem::remove(lock.replace_extension(".lock"), ignored);
  std::filesystem::remove(settings, ignored);
}

}  // namespace app
