#pragma once
// What a front end supplies to run the game: a window, its events, a clock, presentation, the
// host activity and the audio output. The headless platform is the default (tests, the driver);
// a desktop or phone front end implements the same contract.
#include <string>

#include "engine/audio_output.h"
#include "engine/host.h"
#include "engine/input.h"

namespace platform {

enum class WindowMode { Windowed, Borderless, Fullscreen };

struct WindowSettings {
  std::string title;
  int width = 1280;  // window pixels (logical; the drawable may have more on a dense screen)
  int height = 720;
  WindowMode mode = WindowMode::Windowed;
  bool vsync = true;
  // OpenGL ES 3.0, as phones have, instead of desktop OpenGL 3.3 core: draws the phones' path on
  // the desktop.
  bool gles = false;
};

// The size in pixels a renderer draws to, and how many of them one window pixel holds.
struct DrawableSize {
  int width = 0;
  int height = 0;
  float scale = 1;
  bool operator==(const DrawableSize&) const = default;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Opens (or reshapes) the window. False, with the reason in the log, when it cannot.
  virtual bool openWindow(const WindowSettings& settings) = 0;
  // Turns the wait for the display's refresh on present on or off.
  virtual void setVsync(bool on) = 0;

  // Starts the frame's events on input and applies those waiting. False when the player closed
  // the window.
  virtual bool pollEvents(eng::RawInput& input) = 0;
  // Holds the pointer in the window, hidden, reporting raw motion (true), or lets it go. The
  // game says which, through the engine's input; the front end passes a change on.
  virtual void capturePointer(bool captured) = 0;

  // Marks the start of a frame and returns the real seconds since the previous start.
  virtual double beginFrame() = 0;
  // Seconds on a monotonic clock.
  virtual double now() const = 0;
  // Waits until now() reaches time (a frame-rate cap's pacing).
  virtual void sleepUntil(double time) = 0;

  virtual DrawableSize drawableSize() const = 0;
  // Shows the frame just drawn.
  virtual void present() = 0;

  virtual eng::HostActivity& host() = 0;
  virtual eng::AudioOutput& audio() = 0;
};

}  // namespace platform
