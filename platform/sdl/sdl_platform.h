#pragma once
// The desktop platform on SDL2: a window with an OpenGL 3.3 core context, its events turned into
// the engine's raw input (keys, the mouse, raw motion while the pointer is captured, a
// touchscreen's fingers, and game controllers through SDL's controller database, plugged in and
// out while the game runs), a
// monotonic clock, pacing and presenting. Offscreen, the window lives on
// SDL's offscreen video driver (EGL with Mesa's software renderer), so tests and CI draw real
// frames without a display. Addresses open in the desktop's browser. The only code that includes
// SDL, with the audio output beside it.
#include <memory>
#include <string>

#include "engine/audio_output.h"
#include "platform/platform.h"

namespace platform::sdl {

class SdlAudioOutput;

class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(bool offscreen = false);
  ~SdlPlatform() override;

  bool openWindow(const WindowSettings& settings) override;
  void setVsync(bool on) override;
  bool pollEvents(eng::RawInput& input) override;
  void capturePointer(bool captured) override;
  double beginFrame() override;
  double now() const override;
  void sleepUntil(double time) override;
  DrawableSize drawableSize() const override;
  void present() override;
  eng::HostActivity& host() override;
  eng::AudioOutput& audio() override;
  // The sound device's mixer once the window is open, for the clips it plays; null offscreen or
  // without a device.
  SdlAudioOutput* mixer();

  // A message the player must see before the game goes: a box over the window (or on its own,
  // where there is none); false when the desktop can show none.
  bool showError(const std::string& title, const std::string& text);

  // Why the window did not open.
  const std::string& error() const { return error_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string error_;
};

}  // namespace platform::sdl
