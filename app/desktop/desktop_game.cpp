#include "app/desktop/desktop_game.h"

#include <ostream>

#include "app/desktop_host.h"
#include "app/frame_loop.h"
#include "app/player_data.h"
#include "engine/engine.h"
#include "scenes/scenes.h"

namespace app::desktop {

namespace {

constexpr const char* kTitle = "Strike Campaign";

platform::WindowSettings windowSettings(const Options& options) {
  platform::WindowSettings settings;
  settings.title = kTitle;
  settings.width = options.width;
  settings.height = options.height;
  settings.mode = options.fullscreen ? platform::WindowMode::Borderless : platform::WindowMode::Windowed;
  return settings;
}

}  // namespace

int playInWindow(const Options& options, std::ostream& err) {
  platform::sdl::SdlPlatform platform;
  if (!platform.openWindow(windowSettings(options))) {
    err << "strike: no display to open the game's window on (" << platform.error()
        << "); run strike --headless to play a script, or strike --offscreen to draw without a "
           "display\n";
    return 2;
  }
  std::string problem;
  std::unique_ptr<SceneView> view = SceneView::create({}, problem);
  if (!view) {
    err << "strike: the renderer cannot run here: " << problem << "\n";
    return 2;
  }

  eng::Log storeLog;
  const std::filesystem::path profile =
      options.profile ? std::filesystem::path(*options.profile) : playerProfilePath();
  if (!profile.empty()) std::filesystem::create_directories(profile.parent_path());
  DesktopHost host(platform.host(), options.ads.value_or(AdsMode::Ask));
  auto prefs = profile.empty() ? eng::PrefStore::inMemory() : eng::PrefStore::open(profile, storeLog);
  eng::Engine engine(eng::EngineConfig{std::move(prefs), &host, &platform.audio()});
  for (const auto& line : storeLog.all()) engine.log().write(line);
  if (!profile.empty()) engine.analytics().setFile(profile.parent_path() / "events.log");
  scenes::registerAll(engine.scenes());
  engine.scenes().load(scenes::kBoot);
  engine.applySceneLoad();

  FrameLoop loop(platform, engine, view.get());
  while (loop.runFrame())
    if (host.takeRequest() == ShellRequest::Quit) break;
  engine.prefs().commit();
  return 0;
}

std::unique_ptr<OffscreenRenderer> openOffscreen(int width, int height, std::string& error) {
  auto offscreen = std::make_unique<OffscreenRenderer>();
  platform::WindowSettings settings;
  settings.title = kTitle;
  settings.width = width;
  settings.height = height;
  settings.vsync = false;
  if (!offscreen->platform.openWindow(settings)) {
    error = offscreen->platform.error();
    return nullptr;
  }
  offscreen->view = SceneView::create({}, error);
  if (!offscreen->view) return nullptr;
  return offscreen;
}

}  // namespace app::desktop
