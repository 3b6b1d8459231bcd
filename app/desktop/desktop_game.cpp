#include "app/desktop/desktop_game.h"

#include <cstdio>
#include <ostream>

#include "app/desktop_host.h"
#include "app/frame_loop.h"
#include "app/player_data.h"
#include "app/settings_file.h"
#include "engine/engine.h"
#include "game/sound/mix_setup.h"
#include "platform/sdl/sdl_audio_output.h"
#include "scenes/scenes.h"

namespace app::desktop {

namespace {

constexpr const char* kTitle = "Strike Campaign";

// The display settings' window, unless the command line asks for another size or the whole screen.
// Safe mode has put the display's defaults in place already, and takes no other word for it.
platform::WindowSettings windowSettings(const Options& options,
                                        const ::options::DisplaySettings& display) {
  using Mode = ::options::DisplaySettings::Mode;
  platform::WindowSettings settings;
  settings.title = kTitle;
  settings.width = display.width;
  settings.height = display.height;
  settings.mode = display.mode == Mode::Fullscreen   ? platform::WindowMode::Fullscreen
                  : display.mode == Mode::Borderless ? platform::WindowMode::Borderless
                                                     : platform::WindowMode::Windowed;
  if (options.safeMode) return settings;
  if (options.sizeGiven) {
    settings.width = options.width;
    settings.height = options.height;
  }
  // Comes last, so it overrides the mode in the settings, Fullscreen included, with borderless. A
  // size given on the command line is kept beside it.
  if (options.fullscreen) settings.mode = platform::WindowMode::Borderless;
  return settings;
}

// Every clip the game plays, synthesised now and handed to the sound device's mixer with the
// game's mix.
void loadSounds(platform::sdl::SdlPlatform& platform) {
  platform::sdl::SdlAudioOutput* mixer = platform.mixer();
  if (!mixer) return;
  for (auto& [name, clip] : sound::mixerClips(sound::synthesiseClips()))
    mixer->addClip(name, std::move(clip), eng::synth::kSampleRate);
  mixer->configure(sound::setUpMix);
}

// The game at its boot scene on the profile (a fresh one in memory when no place for it is known).
std::unique_ptr<eng::Engine> startGame(const std::filesystem::path& profile, DesktopHost& host,
                                       platform::Platform& platform, eng::Log& storeLog) {
  auto prefs =
      profile.empty() ? eng::PrefStore::inMemory() : eng::PrefStore::open(profile, storeLog);
  auto engine =
      std::make_unique<eng::Engine>(eng::EngineConfig{std::move(prefs), &host, &platform.audio()});
  for (const auto& line : storeLog.all()) engine->log().write(line);
  // What the store logs from now on is echoed by the store's own log.
  engine->log().setEcho(
      [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
  if (!profile.empty()) engine->analytics().setFile(profile.parent_path() / "events.log");
  scenes::registerAll(engine->scenes());
  engine->scenes().load(scenes::kBoot);
  engine->applySceneLoad();
  return engine;
}

}  // namespace

int playInWindow(const Options& options, std::ostream& err) {
  // The window's log goes to standard error, where a player starting it from a terminal sees it.
  eng::Log storeLog;
  storeLog.setEcho([&err](const std::string& line) { err << line << "\n" << std::flush; });
  SettingsFile settings(playerSettingsPath(), storeLog);
  settings.install(options.safeMode, options.language);
  platform::sdl::SdlPlatform platform;
  if (!platform.openWindow(windowSettings(options, ::options::current().display))) {
    err << "strike: no display to open the game's window on (" << platform.error()
        << "); run strike --headless to play a script, or strike --offscreen to draw without a "
           "display\n";
    return 2;
  }
  std::string problem;
  // The boot screen's wait covers painting the icons and building the programs: the window
  // shows at once.
  std::unique_ptr<SceneView> view = SceneView::create({}, problem, Readiness::BehindBootScreen);
  if (!view) {
    err << "strike: the renderer cannot run here: " << problem << "\n";
    return 2;
  }

  loadSounds(platform);
  const std::filesystem::path profile =
      options.profile ? std::filesystem::path(*options.profile) : playerProfilePath();
  DesktopHost host(platform.host(), options.ads.value_or(AdsMode::Ask));
  for (;;) {
    std::unique_ptr<eng::Engine> engine = startGame(profile, host, platform, storeLog);
    // Playing on would lose everything: nothing of this run could be saved.
    if (engine->prefs().access() == eng::PrefAccess::Busy) {
      const std::string message = anotherCopyMessage(profile);
      err << "strike: " << message << "\n";
      platform.showError(kTitle, message);
      return 2;
    }
    FrameLoop loop(platform, *engine, view.get());
    ShellRequest request = ShellRequest::None;
    while (request == ShellRequest::None && loop.runFrame()) request = host.takeRequest();
    if (request != ShellRequest::WipeAndRestart) {
      engine->prefs().commit();
      if (const std::string& failure = engine->prefs().saveFailure(); !failure.empty()) {
        err << "strike: " << unsavedMessage(profile, failure) << "\n";
        return 3;
      }
      return 0;
    }
    // Starting afresh: the run goes without committing, and its profile and settings with it.
    engine.reset();
    if (!profile.empty()) deletePlayerData(profile, playerSettingsPath());
    settings.install(options.safeMode, options.language);
  }
}

std::unique_ptr<OffscreenRenderer> openOffscreen(int width, int height, std::string& error,
                                                 bool gles) {
  auto offscreen = std::make_unique<OffscreenRenderer>();
  platform::WindowSettings settings;
  settings.title = kTitle;
  settings.width = width;
  settings.height = height;
  settings.vsync = false;
  settings.gles = gles;
  if (!offscreen->platform.openWindow(settings)) {
    error = offscreen->platform.error();
    return nullptr;
  }
  // Made after the window, whose context it draws in. On failure create fills in error, and the
  // half-built pair is released on return.
  offscreen->view = SceneView::create({}, error);
  if (!offscreen->view) return nullptr;
  return offscreen;
}

}  // namespace app::desktop
