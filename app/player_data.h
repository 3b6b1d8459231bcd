#pragma once
// Where the desktop game keeps the player's things: the profile in the XDG data folder
// ("strike/profile.db"), the settings in the XDG config folder ("strike/settings.json"); and
// clearing both when the player asks to start afresh.
#include <filesystem>
#include <string>
#include <string_view>

namespace app {

// XDG_DATA_HOME when it is an absolute path, else HOME/.local/share; empty when neither is known.
std::filesystem::path playerProfilePath(std::string_view xdgDataHome, std::string_view home);

// The same, from this process's environment.
std::filesystem::path playerProfilePath();

// XDG_CONFIG_HOME when it is an absolute path, else HOME/.config; empty when neither is known.
std::filesystem::path playerSettingsPath(std::string_view xdgConfigHome, std::string_view home);
std::filesystem::path playerSettingsPath();

// What the player is told when another copy of the game has the profile open.
std::string anotherCopyMessage(const std::filesystem::path& profile);

// What the player is told when the game ends with progress the profile could not save.
std::string unsavedMessage(const std::filesystem::path& profile, const std::string& failure);

// Clearing the application's data: the profile with the store's side files, and the settings
// file. Files that are not there are skipped.
void deletePlayerData(const std::filesystem::path& profile, const std::filesystem::path& settings);

}  // namespace app
