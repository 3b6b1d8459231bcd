#pragma once
// The player's settings file: read at start, written again whenever the settings change, by a
// temporary file renamed over the old one so a crash never leaves half a file. A file that does
// not parse, or is not this game's, is moved aside ("settings.json.bad") and the defaults play.
// A file that names no language (a first start) plays in the system's (game::systemLanguage).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log.h"
#include "game/options/running_settings.h"
#include "game/options/settings.h"

namespace app {

class SettingsFile : public options::SettingsStore {
 public:
  // An empty path keeps nothing: the defaults play and changes last for the run.
  SettingsFile(std::filesystem::path path, eng::Log& log) : path_(std::move(path)), log_(log) {}
  // Gives the running game back its defaults when this file is its store.
  ~SettingsFile() override;
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // The file's settings; the defaults when there is none or it was moved aside.
  options::Settings load();
  // Writes settings when they differ from the file's, keeping keys this build does not know.
  void save(const options::Settings& settings);
  void store(const options::Settings& settings) override { save(settings); }

  // Loads the file and puts its settings in place for the running game, this file keeping its
  // changes. In safe mode the display plays with its defaults, and a language given plays in
  // place of the file's; either reaches the file only with the player's next change.
  void install(bool safeMode = false, std::optional<game::Language> language = std::nullopt);

 private:
  std::filesystem::path path_;
  eng::Log& log_;
  nlohmann::json document_ = nlohmann::json::object();
  options::Settings saved_;
  bool loaded_ = false;
};

}  // namespace app
