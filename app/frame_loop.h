#pragma once
// The one frame loop of every front end: poll the platform's events into the engine's input, run
// the engine's frame for the real time it took (a tap or a focus move on the interface first),
// hold or free the pointer as the frame asked, draw, present, then pace to the frame-rate settings
// (the display's refresh with vertical sync, else the target frame rate when one is set). The
// player's display settings reach the platform here: vertical sync, and the window's mode and
// size when they change while the game runs.
#include <optional>

#include "engine/engine.h"
#include "game/options/settings.h"
#include "platform/platform.h"
#include "platform/renderer.h"

namespace app {

class FrameLoop {
 public:
  FrameLoop(platform::Platform& platform, eng::Engine& engine,
            platform::Renderer* renderer = nullptr);

  // One frame. False, without running it, when the player closed the window.
  bool runFrame();
  // Frames until the window closes.
  void run();

 private:
  // The mouse on the interface: hover, and a press and release on one button taps it (each
  // finger likewise, without the hover); then the keyboard's and pad's focus moves and presses.
  // While the pointer is captured the player is aiming: its clicks fire, and Space and the pad's
  // buttons jump, rather than work the HUD.
  void pointAt();
  // Passes a change of what the frame asked of the pointer on to the platform.
  void capturePointer();
  void pace(double frameStart);
  void reshapeWindow();

  platform::Platform& platform_;
  eng::Engine& engine_;
  platform::Renderer* renderer_;
  int vsync_ = -1;  // the swap setting last given to the platform
  bool pointerCaptured_ = false;
  // The player's display settings the window was last shaped by: the first frame's are those it
  // opened with.
  std::optional<options::DisplaySettings> display_;
};

}  // namespace app
