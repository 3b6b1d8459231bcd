/*
 * Loads the player's settings, remembers what the file held, and writes changes back over it. load
 * reads the text, parses and prunes it, then keeps both the settings (saved_) and the JSON they
 * came from (document_); save lays new settings over a copy of that JSON, which is how unknown
 * keys survive. writable_ ties the two together: steps that find the file must not be replaced
 * clear it, and save then does nothing until another load.
 */
#include "app/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/safe_file.h"
#include "game/options/settings_json.h"

namespace app {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Parses text keeping nothing nested deeper than a settings file needs; says whether anything
// was dropped.
json parseShallow(const std::string& text, bool& dropped) {
  // The root arrives at depth 0, so with a limit of 16 the containers at depths 0 to 15 stay and
  // one starting at 16 is discarded with its contents. Malformed text makes json::parse throw,
  // which load catches.
  json::parser_callback_t keepShallow = [&dropped](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kUnknownKeyDepth) {
      dropped = true;
      return false;
    }
    return true;
  };
  return json::parse(text, keepShallow);
}

// Only the key's presence counts, not whether its value could be read. load asks after pruning, so
// a language dropped for its size counts as not named.
bool namesLanguage(const json& document) {
  const auto gameplay = document.find("gameplay");
  return gameplay != document.end() && gameplay->is_object() && gameplay->contains("language");
}

// Drops each member of the document and of its sections that is larger than a setting can be;
// the names of those dropped are returned.
std::vector<std::string> dropOversized(json& document) {
  std::vector<std::string> dropped;
  // A section is pruned before it is measured, so a 70 KiB gameplay.x goes alone and its section
  // stays. Two 40 KiB keys each pass the 64 KiB limit, but their section, about 80 KiB, then goes
  // whole. The prefix test stops the descent after one level.
  auto prune = [&](json& object, const std::string& prefix, auto& self) -> void {
    for (auto it = object.begin(); it != object.end();) {
      if (it->is_object() && prefix.empty()) self(*it, it.key() + ".", self);
      if (it->dump(-1, ' ', false, json::error_handler_t::replace).size() > kUnknownKeyBytes) {
        dropped.push_back(prefix + it.key());
        it = object.erase(it);
      } else {
        ++it;
      }
    }
  };
  prune(document, "", prune);
  return dropped;
}

}  // namespace

SettingsFile::~SettingsFile() {
  // install hands out a pointer to this object, so it is withdrawn before the object is gone.
  options::uninstall(*this);
}

void SettingsFile::install(bool safeMode, std::optional<game::Language> language) {
  // The overrides go into this copy and not into saved_, so save still compares with what the file
  // held.
  options::Settings settings = load();
  if (safeMode) settings.display = {};
  if (language) settings.gameplay.language = *language;
  options::install(settings, this);
}

std::optional<std::string> SettingsFile::readText() {
  const std::string where = path_.string();
  // O_NONBLOCK keeps the open from hanging on a named pipe without a writer.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file is a normal first start: nothing is logged and writable_ stays true, so save
    // can create it.
    if (errno != ENOENT) {
      writable_ = false;
      log_.write("settings: cannot read " + where + " (" + std::strerror(errno) +
                 "); playing with the defaults, and changes last for this run only");
    }
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
  std::string failure;
  // Opening a folder for reading succeeds, so the kind is checked on the descriptor.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    failure = "it is not a file";
  } else if (static_cast<size_t>(info.st_size) > kSettingsFileLimit) {
    ::close(fd);
    setAside("larger than " + std::to_string(kSettingsFileLimit >> 20) + " MiB");
    return std::nullopt;
  } else {
    char buffer[1 << 14];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) failure = std::strerror(errno);
      if (got <= 0) break;
      text.append(buffer, static_cast<size_t>(got));
      // The file may have grown since fstat. Stopping here holds the text to the limit plus at
      // most one 16 KiB buffer, and the check after the loop sets the file aside.
      if (text.size() > kSettingsFileLimit) break;
    }
  }
  ::close(fd);
  // A failed read does not prove the contents bad, so the file stays in place and any text already
  // read is thrown away.
  if (!failure.empty()) {
    writable_ = false;
    log_.write("settings: cannot read " + where + " (" + failure +
               "); it is left as it is, the defaults play and changes last for this run only");
    return std::nullopt;
  }
  if (text.size() > kSettingsFileLimit) {
    setAside("larger than " + std::to_string(kSettingsFileLimit >> 20) + " MiB");
    return std::nullopt;
  }
  return text;
}

void SettingsFile::setAside(const std::string& why) {
  const fs::path aside = eng::freeNameBeside(path_, "bad");
  std::error_code error;
  fs::rename(path_, aside, error);
  if (error) {
    // The damaged file is still at path_, and save must not replace it. After a successful move
    // writing stays on, and the next save starts a new file.
    writable_ = false;
    log_.write("settings: " + path_.string() + " is unreadable (" + why +
               ") and cannot be moved aside (" + error.message() +
               "); playing with the defaults, and changes last for this run only");
    return;
  }
  eng::keepNewestBeside(path_, "bad", kSettingsBackupsKept);
  log_.write("settings: " + path_.string() + " is unreadable (" + why + "); moved to " +
             aside.string() + ", playing with the defaults");
}

options::Settings SettingsFile::load() {
  loaded_ = true;
  writable_ = true;
  document_ = json::object();
  saved_ = {};
  if (path_.empty()) return saved_;
  saved_.gameplay.language = game::systemLanguage();
  const std::optional<std::string> text = readText();
  if (!text) return saved_;
  try {
    bool tooDeep = false;
    json document = parseShallow(*text, tooDeep);
    options::SettingsRead read = options::readSettings(document);
    if (tooDeep)
      log_.write("settings: dropped what " + path_.string() + " holds nested deeper than " +
                 std::to_string(kUnknownKeyDepth) + " levels");
    for (const std::string& key : dropOversized(document))
      log_.write("settings: dropped \"" + key + "\" of " + path_.string() + ", larger than " +
                 std::to_string(kUnknownKeyBytes >> 10) + " KiB");
    for (const std::string& problem : read.problems)
      log_.write("settings: " + problem + " in " + path_.string() + "; it plays with its default");
    saved_ = std::move(read.settings);
    if (!namesLanguage(document)) saved_.gameplay.language = game::systemLanguage();
    // Assigned last, so an exception above leaves document_ an empty object and nothing of the bad
    // file reaches the next save.
    document_ = std::move(document);
  } catch (const json::exception& e) {
    setAside(e.what());
    saved_ = {};
    saved_.gameplay.language = game::systemLanguage();
    return saved_;
  }
  // Renaming a new file over the old one needs write permission on the folder, not on the file, so
  // both are asked about.
  if (eng::markedReadOnly(path_) || ::access(path_.parent_path().c_str(), W_OK) != 0) {
    writable_ = false;
    log_.write("settings: " + path_.string() +
               " is read-only; changes to the settings last for this run only");
  }
  return saved_;
}

void SettingsFile::save(const options::Settings& settings) {
  if (path_.empty() || !writable_) return;
  // Unchanged settings are still written when the file is gone, for instance after it was set
  // aside.
  if (loaded_ && settings == saved_ && fs::exists(path_)) return;
  // A copy, so that after a failed write document_ and saved_ still describe the last good state
  // and the new settings still count as unsaved.
  json document = document_;
  options::writeSettings(settings, document);
  std::error_code ec;
  fs::create_directories(path_.parent_path(), ec);
  if (std::string failure = eng::writeWholeFile(
          path_, document.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
      !failure.empty()) {
    if (failure != lastFailure_)
      log_.write("settings: could not save " + path_.string() + " (" + failure +
                 "); the settings last for this run and are written with the next change");
    lastFailure_ = failure;
    return;
  }
  // Cleared so that the same failure is logged again if it comes back after a good write.
  lastFailure_.clear();
  document_ = std::move(document);
  saved_ = settings;
  loaded_ = true;
}

}  // namespace app
