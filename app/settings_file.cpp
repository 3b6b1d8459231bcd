#include "app/settings_file.h"

#include <fstream>
#include <system_error>

#include "game/options/settings_json.h"

namespace app {

namespace {

bool namesLanguage(const nlohmann::json& document) {
  const auto gameplay = document.find("gameplay");
  return gameplay != document.end() && gameplay->is_object() && gameplay->contains("language");
}

}  // namespace

SettingsFile::~SettingsFile() {
  options::uninstall(*this);
}

void SettingsFile::install(bool safeMode, std::optional<game::Language> language) {
  options::Settings settings = load();
  if (safeMode) settings.display = {};
  if (language) settings.gameplay.language = *language;
  options::install(settings, this);
}

options::Settings SettingsFile::load() {
  loaded_ = true;
  document_ = nlohmann::json::object();
  saved_ = {};
  if (path_.empty()) return saved_;
  saved_.gameplay.language = game::systemLanguage();
  std::ifstream in(path_);
  if (!in) return saved_;
  try {
    nlohmann::json document = nlohmann::json::parse(in);
    saved_ = options::readSettings(document);
    if (!namesLanguage(document)) saved_.gameplay.language = game::systemLanguage();
    document_ = std::move(document);
  } catch (const nlohmann::json::exception& e) {
    in.close();
    std::filesystem::path aside = path_;
    aside += ".bad";
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    log_.write("settings: " + path_.string() + " is unreadable (" + e.what() + "); moved to " +
               aside.string() + ", playing with the defaults");
    saved_ = {};
    saved_.gameplay.language = game::systemLanguage();
  }
  return saved_;
}

void SettingsFile::save(const options::Settings& settings) {
  if (path_.empty()) return;
  if (loaded_ && settings == saved_ && std::filesystem::exists(path_)) return;
  nlohmann::json document = document_;
  options::writeSettings(settings, document);
  std::error_code ec;
  std::filesystem::create_directories(path_.parent_path(), ec);
  std::filesystem::path temporary = path_;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << document.dump(2) << '\n';
    if (!out.flush()) {
      log_.write("settings: could not write " + temporary.string());
      return;
    }
  }
  std::filesystem::rename(temporary, path_, ec);
  if (ec) {
    log_.write("settings: could not replace " + path_.string() + ": " + ec.message());
    return;
  }
  document_ = std::move(document);
  saved_ = settings;
  loaded_ = true;
}

}  // namespace app
