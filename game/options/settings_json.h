#pragma once
// The settings as the settings file writes them. Keys this game does not know are left as they
// are, so a newer or older build's settings survive a round trip.
#include <nlohmann/json.hpp>

#include "game/options/settings.h"

namespace options {

// Marks the file as this game's: a JSON file without it is someone else's.
inline constexpr const char* kSettingsFormat = "strike-settings";

// Writes settings over document's known keys, keeping the rest.
void writeSettings(const Settings& settings, nlohmann::json& document);

// The settings a document holds, defaults for what it leaves out, out-of-range values brought
// into range. Throws nlohmann::json::exception for a document that is not this game's settings or
// holds a value of the wrong kind.
Settings readSettings(const nlohmann::json& document);

}  // namespace options
