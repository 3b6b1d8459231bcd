#pragma once
// The seams a desktop or phone front end plugs into. The headless loop has neither a renderer nor
// an input source; a window supplies both.
#include "engine/math.h"

namespace eng {

class Engine;

// The player's controls for this frame, in the game's own terms.
struct Input {
  float moveX = 0, moveY = 0;   // strafe and walk, -1 to 1
  float lookX = 0, lookY = 0;   // degrees to turn this frame (yaw, pitch)
  bool fire = false;            // held
  bool aim = false;             // zoom held
  bool jump = false, sprint = false, reload = false, throwGrenade = false;
  int selectWeapon = 0;         // weapon number to draw, 0 for none
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Fills the controls for the coming frame. Returns false when the player closed the window.
  virtual bool poll(Input& input) = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void draw(const Engine& engine) = 0;
};

}  // namespace eng
