/*
 * Runs frames by passing input, time and settings between the platform, the engine and an optional
 * renderer. It remembers what the platform was last given (swap setting, pointer capture, window
 * shape) and passes on only changes. Interface input is handled before the engine's frame, and so
 * under the capture state the previous frame left; capture, window and pacing follow from what the
 * engine's frame decided.
 */
#include "app/frame_loop.h"

#include "game/options/running_settings.h"

namespace app {

FrameLoop::FrameLoop(platform::Platform& platform, eng::Engine& engine,
                     platform::Renderer* renderer)
    : platform_(platform), engine_(engine), renderer_(renderer) {}

bool FrameLoop::runFrame() {
  if (!platform_.pollEvents(engine_.input())) return false;
  engine_.setInterfaceScale(options::current().display.uiScale);
  pointAt();
  const double seconds = platform_.beginFrame();
  const double frameStart = platform_.now();
  engine_.runFrame(seconds);
  capturePointer();
  // Without a renderer the frame still runs, presents and paces; only the drawing is left out.
  if (renderer_) renderer_->draw(engine_, platform_.drawableSize());
  platform_.present();
  reshapeWindow();
  pace(frameStart);
  return true;
}

void FrameLoop::pointAt() {
  const platform::DrawableSize size = platform_.drawableSize();
  const eng::RawInput& input = engine_.input();
  const eng::Vec2 window{static_cast<float>(size.width), static_cast<float>(size.height)};
  // The engine gets the size in window units: 2880x1800 pixels at scale 2 become 1440x900. The
  // test avoids dividing by a zero scale.
  if (size.scale > 0) engine_.setWindowSize({window.x / size.scale, window.y / size.scale});
  // Fingers tap whatever the mouse is doing; the game lets the pointer go once they touch.
  if (!input.fingers().empty())
    engine_.uiPointer().touch(engine_, window, input.fingers(), size.scale);
  // Must stay below the touch call, or fingers would stop working while the pointer is captured.
  if (pointerCaptured_) return;
  if (input.lastDevice() == eng::Device::Touch) {
    engine_.uiFocus().update(engine_, window, engine_.input(), engine_.time().realTime());
    return;
  }
  // The mouse position arrives in window units and is scaled to the pixels that window is measured
  // in: 100 at scale 2 is 200.
  const eng::Vec2 point{input.pointerX() * size.scale, input.pointerY() * size.scale};
  const bool held = input.held(eng::MouseButton::Left);
  // A click quicker than a frame went down and up between two polls.
  if (input.pressed(eng::MouseButton::Left) && !held)
    engine_.uiPointer().update(engine_, window, point, true);
  // After a quick click this second update, with held false, supplies the release that completes
  // the tap.
  engine_.uiPointer().update(engine_, window, point, held);
  engine_.uiFocus().update(engine_, window, engine_.input(), engine_.time().realTime());
}

void FrameLoop::capturePointer() {
  const bool wanted = engine_.input().pointerCaptureWanted();
  if (wanted == pointerCaptured_) return;
  platform_.capturePointer(wanted);
  pointerCaptured_ = wanted;
}

void FrameLoop::run() {
  while (runFrame()) {
  }
}

void FrameLoop::reshapeWindow() {
  const options::DisplaySettings& now = options::current().display;
  // display_ is empty on the first frame, which therefore only records the settings. A change of
  // vsync alone does not reopen the window; pace handles it.
  if (display_ && (now.mode != display_->mode || now.width != display_->width ||
                   now.height != display_->height)) {
    platform::WindowSettings window;
    window.width = now.width;
    window.height = now.height;
    window.mode = static_cast<platform::WindowMode>(now.mode);
    window.vsync = vsync_ == 1;
    platform_.openWindow(window);
  }
  display_ = now;
}

void FrameLoop::pace(double frameStart) {
  const eng::Time& time = engine_.time();
  // The player's vertical sync, or the scene's when it asks for it.
  const int vsync = time.vSyncCount() > 0 || options::current().display.vsync ? 1 : 0;
  // vsync_ starts at -1, which matches neither 0 nor 1, so the first frame always hands the
  // setting over.
  if (vsync != vsync_) platform_.setVsync(vsync == 1);
  vsync_ = vsync;
  // The deadline counts from the frame's start, so work already done shortens the sleep: a frame
  // begun at 10.0 s with a target of 50 wakes at 10.02 s.
  if (time.vSyncCount() == 0 && time.targetFrameRate() > 0)
    platform_.sleepUntil(frameStart + 1.0 / time.targetFrameRate());
}

}  // namespace app
