#pragma once
// The player's settings file: read at start, written again whenever the settings change, through a
// temporary file that is synced and renamed over the old one so a crash or a full disk never
// leaves half a file. Each setting is read on its own: one that cannot be read plays with its
// default and the others are kept. A file that does not parse, is larger than any this game
// writes, or is not this game's, is set aside under a timestamped name
// ("settings.json.bad-YYYYMMDD-HHMMSS", the newest five kept) and the defaults play. A file the
// player made read-only, or that is no file at all (a folder, a device), is left as it is: the
// settings then last for the run. A file that names no language (a first start) plays in the
// system's (game::systemLanguage).
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log.h"
#include "game/options/running_settings.h"
#include "game/options/settings.h"

namespace app {

// Larger than any settings file this game writes: such a file is treated as damaged.
inline constexpr size_t kSettingsFileLimit = 1 << 20;
// A key this build does not know is kept for a newer or older build only this deep and this large;
// anything past that is dropped with a log line.
inline constexpr int kUnknownKeyDepth = 16;
inline constexpr size_t kUnknownKeyBytes = 64 << 10;
// Damaged files set aside beside the settings file.
inline constexpr size_t kSettingsBackupsKept = 5;

class SettingsFile : public options::SettingsStore {
 public:
  // An empty path keeps nothing: the defaults play and changes last for the run.
  SettingsFile(std::filesystem::path path, eng::Log& log) : path_(std::move(path)), log_(log) {}
  // Gives the running game back its defaults when this file is its store.
  ~SettingsFile() override;
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // The file's settings; the defaults when there is none or it was set aside.
  options::Settings load();
  // Writes settings when they differ from the file's, keeping keys this build does not know.
  // A failed write is logged and tried again with the next change.
  void save(const options::Settings& settings);
  void store(const options::Settings& settings) override { save(settings); }

  // Loads the file and puts its settings in place for the running game, this file keeping its
  // changes. In safe mode the display plays with its defaults, and a language given plays in
  // place of the file's; either reaches the file only with the player's next change.
  void install(bool safeMode = false, std::optional<game::Language> language = std::nullopt);

 private:
  // The file's text, or nothing (logged) when it cannot be read or must not be written.
  std::optional<std::string> readText();
  void setAside(const std::string& why);

  std::filesystem::path path_;
  eng::Log& log_;
  nlohmann::json document_ = nlohmann::json::object();
  options::Settings saved_;
  bool loaded_ = false;
  bool writable_ = true;
  std::string lastFailure_;  // a write that keeps failing is logged once
};

}  // namespace app
