#pragma once
// The headless driver: plays a script of commands against one engine running the game, prints
// each query's answer as one line on its output, and says by its exit code how the run went.
// Scripts, the demo and acceptance checks all drive the game through it.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop_host.h"
#include "app/driver/command_table.h"
#include "app/driver/tokenizer.h"
#include "app/frame_loop.h"
#include "app/settings_file.h"
#include "engine/engine.h"
#include "game/common/display_language.h"
#include "platform/headless/headless_platform.h"

namespace app::driver {

struct DriverSetup {
  // The SQLite profile to play on; none: a fresh profile in memory, never the player's.
  // Analytics events go to events.log beside the profile file, or stay in memory; the settings
  // are read from and written to settings.json beside it, or are the defaults for the run.
  std::optional<std::filesystem::path> profile;
  // The window the interface lays itself out in, in pixels.
  eng::Vec2 windowSize{1280, 720};
  // The desktop host answers the game's host calls with its overlays; none: the script plays the
  // host (`host-message`). Its calls are recorded either way.
  std::optional<AdsMode> ads{};
  // The display settings' defaults in place of the settings file's (--safe-mode).
  bool safeMode = false;
  // The language of the run's texts in place of the settings file's (--language).
  std::optional<game::Language> language{};
};

// Saves the scene as the real renderer draws it; false when the file cannot be written.
using Screenshot = std::function<bool(const eng::Engine&, const std::string& path)>;

// run's results.
inline constexpr int kRunPassed = 0;
inline constexpr int kRunExpectFailed = 1;
inline constexpr int kRunBadLine = 2;
// The run ended with changes the profile could not save (a full disk): they are lost.
inline constexpr int kRunNotSaved = 3;

// The longest stretch of simulated time one `wait` or bot run may ask for: a day.
inline constexpr double kMaxSimulatedSeconds = 24 * 60 * 60;

class Driver {
 public:
  // The engine starts with the game's scenes registered and no scene loaded.
  Driver(const DriverSetup& setup, std::ostream& out, std::ostream& err);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Plays the script to its end, or to its first bad line, then commits the profile. Messages on
  // the error stream start with "scriptName:LINE:". When that last commit fails too, the error
  // stream says why and the run ends with kRunNotSaved (unless a bad line ended it). A profile that
  // another copy of the game holds (still after a few seconds' wait) is not played at all: the run
  // ends with kRunBadLine.
  int run(std::istream& script, std::string_view scriptName);

  // --- for commands ---------------------------------------------------------------------------
  eng::Engine& engine() { return *engine_; }
  platform::HeadlessPlatform& platform() { return platform_; }
  // Every host call, whether the desktop host answered it or not.
  eng::RecordingHost& host() { return platform_.host(); }
  bool launched() const { return launched_; }
  // Starts the application at the boot scene.
  void launch();
  // Frames of the frame length, through the frame loop a window runs.
  void runFrames(long long count);
  double frameLength() const { return platform_.frameLength(); }
  void setFrameLength(double seconds) { platform_.setFrameLength(seconds); }
  // The headless window's size: what the interface is laid out in and taps land on.
  eng::Vec2 windowSize() const {
    const platform::DrawableSize size = platform_.drawableSize();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
  }
  // The real renderer: it draws every frame, and `screenshot` saves what it draws. A headless
  // run has none.
  void attachRenderer(platform::Renderer& renderer, Screenshot screenshot);
  const Screenshot& screenshot() const { return screenshot_; }

 private:
  void startEngine();
  // Does what the desktop host was asked for since the last look (after each frame and each
  // line): quit, or wipe the player's data and start again at boot.
  void carryOutHostRequest();
  void execute(const ScriptLine& line, std::string_view where);
  const Command& lookup(const std::vector<std::string>& words) const;
  std::string ask(const Command& command, std::vector<std::string> words);

  DriverSetup setup_;
  std::ostream& out_;
  std::ostream& err_;
  CommandTable commands_;
  // Written by the store as it opens the profile (a bad file moved aside) and when a commit
  // fails; outlives the engine, which owns the store. Its lines go on to the engine's log.
  eng::Log storeLog_;
  // The run's settings; declared after the log it writes to.
  SettingsFile settings_;
  // Its recording host and audio output outlive a fresh start, so `host-calls` and `sounds` run
  // on across it.
  platform::HeadlessPlatform platform_;
  // With --ads, answers the game's host calls and passes each on to the platform's host.
  std::unique_ptr<DesktopHost> desktopHost_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<FrameLoop> loop_;
  bool quit_ = false;  // the game quit: the script ends
  bool launched_ = false;
  bool profileBusy_ = false;
  platform::Renderer* renderer_ = nullptr;
  Screenshot screenshot_;
  int failedExpects_ = 0;
};

}  // namespace app::driver
