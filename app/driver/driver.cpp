/*
 * Turns script lines into calls on a running engine. run reads a line, execute matches its words
 * to a command, and the command then acts on the driver, often through runFrames. After each line
 * and each frame, carryOutHostRequest may end the script or replace the engine, so an engine
 * reference taken earlier must not be used past that point. startEngine serves both the
 * constructor and a wipe. storeLog_ and the platform outlive each engine, while the loop and the
 * log's echo depend on it and must be let go first.
 */
#include "app/driver/driver.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "app/driver/command_families.h"
#include "app/driver/script_error.h"
#include "app/driver/script_reader.h"
#include "app/player_data.h"
#include "scenes/scenes.h"

namespace app::driver {

namespace {

std::unique_ptr<eng::PrefStore> openStore(const DriverSetup& setup, eng::Log& log) {
  return setup.profile ? eng::PrefStore::open(*setup.profile, log) : eng::PrefStore::inMemory();
}

// A label may hold several lines; an answer is always one.
std::string oneLine(std::string text) {
  // The search resumes two characters on, past the backslash and the n just put in: in "a",
  // newline, "b" the break is at 1 and the next look starts at 3.
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    text.replace(at, 1, "\\n");
  return text;
}

// What the player is told when the profile cannot be played and saved as usual; nothing when it
// can.
std::string profileNotice(eng::PrefAccess access, const std::filesystem::path& file) {
  switch (access) {
    case eng::PrefAccess::NewerVersion:
      return "this profile was written by a newer version of the game; it is left untouched and "
             "nothing of this game will be saved";
    case eng::PrefAccess::ReadOnly:
      return "the profile " + file.string() +
             " is on a folder or medium that cannot be written; play goes on with its progress "
             "and nothing will be saved";
    case eng::PrefAccess::Busy:
      return anotherCopyMessage(file);
    default:
      return {};
  }
}

// Counts the spaces between a name's words, so "kit autoplay" gives 2; execute drops that many
// words to leave only the arguments.
long wordCount(const std::string& name) {
  return 1 + std::count(name.begin(), name.end(), ' ');
}

std::filesystem::path settingsPath(const DriverSetup& setup) {
  return setup.profile ? setup.profile->parent_path() / "settings.json" : std::filesystem::path();
}

}  // namespace

Driver::Driver(const DriverSetup& setup, std::ostream& out, std::ostream& err)
    : setup_(setup),
      out_(out),
      err_(err),
      commands_(allCommands()),
      settings_(settingsPath(setup), storeLog_) {
  platform_.openWindow({"Strike Campaign", static_cast<int>(setup.windowSize.x),
                        static_cast<int>(setup.windowSize.y)});
  startEngine();
}

void Driver::attachRenderer(platform::Renderer& renderer, Screenshot screenshot) {
  renderer_ = &renderer;
  screenshot_ = std::move(screenshot);
  // The constructor's loop was built without a renderer, so it is replaced; renderer_ is kept for
  // the loops startEngine builds later. The driver does not own the renderer.
  loop_ = std::make_unique<FrameLoop>(platform_, *engine_, renderer_);
}

Driver::~Driver() {
  // Members are destroyed in reverse order, engine_ before storeLog_, so a line logged meanwhile
  // would be echoed into an engine on its way out.
  storeLog_.setEcho(nullptr);
}

void Driver::startEngine() {
  // The loop refers to the engine, so it goes first. The old engine goes before the new store is
  // opened, or two stores would hold the same profile at once.
  loop_.reset();
  engine_.reset();
  settings_.install(setup_.safeMode, setup_.language);
  eng::HostActivity* host = &platform_.host();
  if (setup_.ads) {
    desktopHost_ = std::make_unique<DesktopHost>(platform_.host(), *setup_.ads);
    host = desktopHost_.get();
  }
  engine_ = std::make_unique<eng::Engine>(
      eng::EngineConfig{openStore(setup_, storeLog_), host, &platform_.audio()});
  loop_ = std::make_unique<FrameLoop>(platform_, *engine_, renderer_);
  if (setup_.profile) {
    if (std::string notice = profileNotice(engine_->prefs().access(), *setup_.profile);
        !notice.empty()) {
      // Must stay the last line written to storeLog_ here: run prints that line when the profile
      // is busy.
      storeLog_.write(notice);
    }
    profileBusy_ = engine_->prefs().access() == eng::PrefAccess::Busy;
  }
  // Lines gathered before the engine existed are copied first and the echo is set after, so each
  // arrives once. After a wipe, lines from earlier engines are copied too.
  for (const auto& line : storeLog_.all()) engine_->log().write(line);
  storeLog_.setEcho([this](const std::string& line) { engine_->log().write(line); });
  if (setup_.profile) engine_->analytics().setFile(setup_.profile->parent_path() / "events.log");
  scenes::registerAll(engine_->scenes());
}

void Driver::carryOutHostRequest() {
  if (!desktopHost_) return;
  switch (desktopHost_->takeRequest()) {
    case ShellRequest::None:
      return;
    case ShellRequest::Quit:
      quit_ = true;
      return;
    case ShellRequest::WipeAndRestart:
      // The old engine goes without committing; a fresh one starts at boot on an empty profile.
      storeLog_.setEcho(nullptr);
      // The engine owns the store, so it must be gone before the profile's files are deleted.
      loop_.reset();
      engine_.reset();
      if (setup_.profile) deletePlayerData(*setup_.profile, settingsPath(setup_));
      startEngine();
      launch();
      return;
  }
}

void Driver::launch() {
  engine_->scenes().load(scenes::kBoot);
  engine_->applySceneLoad();
  launched_ = true;
}

void Driver::runFrames(long long count) {
  // loop_ is read afresh each pass, so after a wipe the remaining frames run on the new engine. A
  // quit during frame 2 of 5 leaves three unrun.
  for (long long i = 0; i < count && !quit_; ++i) {
    loop_->runFrame();
    carryOutHostRequest();
  }
}

int Driver::run(std::istream& script, std::string_view scriptName) {
  failedExpects_ = 0;
  // Playing on would lose everything: nothing of this run could be saved.
  if (profileBusy_) {
    err_ << "strike: " << storeLog_.all().back() << "\n";
    return kRunBadLine;
  }
  int result = kRunPassed;
  ScriptReader reader(script);
  for (int number = 1; !quit_; ++number) {
    const std::string where = std::string(scriptName) + ":" + std::to_string(number);
    try {
      const std::optional<std::string> text = reader.next();
      if (!text) break;
      execute(tokenize(*text), where);
      carryOutHostRequest();
    } catch (const std::exception& e) {
      out_.flush();
      err_ << where << ": " << e.what() << "\n";
      result = kRunBadLine;
      break;
    }
  }
  // Reached after a bad line as well, so progress made before it is still saved.
  engine_->prefs().commit();
  out_.flush();
  if (result == kRunPassed && failedExpects_ > 0) {
    err_ << scriptName << ": " << failedExpects_ << (failedExpects_ == 1 ? " expect" : " expects")
         << " failed\n";
    result = kRunExpectFailed;
  }
  if (const std::string& failure = engine_->prefs().saveFailure(); !failure.empty()) {
    err_ << "strike: " << unsavedMessage(*setup_.profile, failure) << "\n";
    // A failed save outranks failed expects, turning 1 into 3, but a bad line's 2 stands.
    if (result != kRunBadLine) result = kRunNotSaved;
  }
  return result;
}

void Driver::execute(const ScriptLine& line, std::string_view where) {
  if (line.words.empty()) {
    if (line.expected) throw ScriptError("usage: expect QUERY... == VALUE");
    return;
  }
  std::vector<std::string> words = line.words;
  const bool isExpect = words.front() == "expect";
  if (isExpect) {
    words.erase(words.begin());
    if (!line.expected || words.empty()) throw ScriptError("usage: expect QUERY... == VALUE");
  } else if (line.expected) {
    throw ScriptError("\"==\" belongs to expect: expect QUERY... == VALUE");
  }

  std::string query;
  // Joined before the command's name is cut off, so a failure message shows the query in full.
  for (const auto& word : words) query += (query.empty() ? "" : " ") + word;
  const Command& command = lookup(words);
  words.erase(words.begin(), words.begin() + wordCount(command.name));
  if (!isExpect) {
    if (command.query) {
      // A tool reading the answers sees each at once, and a run killed midway has printed
      // everything it acknowledged.
      out_ << ask(command, std::move(words)) << "\n" << std::flush;
    } else {
      command.action(*this, Args(command.usage, std::move(words)));
    }
    return;
  }

  // Checked before anything runs, so an action named in an expect has no effect.
  if (!command.query)
    throw ScriptError("expect needs a query; " + command.name + " prints nothing");
  const std::string actual = ask(command, std::move(words));
  // Compared as text, not as numbers: "100" does not match "100.0". A mismatch is counted and the
  // script plays on.
  if (actual == *line.expected) return;
  ++failedExpects_;
  out_.flush();
  err_ << where << ": expect " << query << ": wanted \"" << *line.expected << "\", got \"" << actual
       << "\"\n";
}

const Command& Driver::lookup(const std::vector<std::string>& words) const {
  if (const Command* command = commands_.match(words)) return *command;
  throw ScriptError("unknown command \"" + words.front() + "\"");
}

// Printed and expected answers both pass through here, so an expect sees the very text a plain
// query would print.
std::string Driver::ask(const Command& command, std::vector<std::string> words) {
  return oneLine(command.query(*this, Args(command.usage, std::move(words))));
}

}  // namespace app::driver
