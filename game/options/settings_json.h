#pragma once
// The settings as the settings file writes them. Keys this game does not know are left as they
// are, so a newer or older build's settings survive a round trip.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/options/settings.h"

namespace options {

// Marks the file as this game's: a JSON file without it is someone else's.
inline constexpr const char* kSettingsFormat = "strike-settings";

// Writes settings over document's known keys, keeping the rest.
void writeSettings(const Settings& settings, nlohmann::json& document);

struct SettingsRead {
  Settings settings;
  // One line for each setting that could not be read ("display.vsync is not true or false"),
  // which plays with its default.
  std::vector<std::string> problems;
};

// The settings a document holds, each on its own: defaults for what it leaves out or holds in a
// form that cannot be read, out-of-range numbers brought into range. Throws
// nlohmann::json::exception only for a document that is not this game's settings.
SettingsRead readSettings(const nlohmann::json& document);

}  // namespace options
