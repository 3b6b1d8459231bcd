#pragma once
// What the fingers on the on-screen controls ask for, frame by frame. Each finger takes one role
// when it comes down and keeps it until it lifts: on one of the interface's own buttons (pause,
// health kit) it belongs to the interface; on an on-screen button it holds or presses that
// button; elsewhere on the left half it is the move stick, which floats to where the thumb
// landed; elsewhere on the right half it drags the view. One finger moves and one looks at a
// time, so another finger can fire while the first looks, and a finger that starts on a button
// never looks, however far it slides.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/math.h"
#include "game/controls/touch_layout.h"

namespace controls {

// The move stick's reading for a thumb offset from the stick's centre: nothing inside the dead
// zone, full speed at the rim, and sprinting past it.
struct StickReading {
  float x = 0, y = 0;  // strafe right and walk forward, -1 to 1
  bool sprint = false;
};
inline constexpr float kTouchStickDeadZone = 0.15f;  // of the radius
inline constexpr float kTouchSprintPast = 1.25f;     // times the radius
// Dragged further than this (times the radius), the stick's centre follows the thumb, so a turn of
// the thumb answers at once however far it went.
inline constexpr float kTouchStickReach = 1.6f;
StickReading stickReading(eng::Vec2 offset, float radius);

// The turn a drag of the look finger gives, in degrees (yaw right, pitch down), for its motion in
// frame units over realSeconds; zoomFactor is the scope's share.
eng::Vec2 lookTurn(eng::Vec2 motion, float realSeconds, const TouchSettings& settings,
                   float zoomFactor);

// What one frame's fingers asked.
struct TouchFrame {
  StickReading move;
  float lookX = 0, lookY = 0;       // degrees this frame
  bool fire = false, jump = false;  // held
  bool aimTapped = false, reload = false, grenade = false, nextWeapon = false;  // pressed
};

// The screen as the fingers meet it this frame, in window pixels.
struct TouchScreen {
  eng::Vec2 window;
  float unitsPerPixel = 1;                                      // frame units in a window pixel
  std::array<std::optional<eng::Rect>, kTouchButtons> buttons;  // where each shown button is
  // Whether a point lies on one of the interface's own buttons.
  std::function<bool(eng::Vec2)> onInterface;
};

class TouchReader {
 public:
  TouchFrame read(const std::vector<eng::Finger>& fingers, const TouchScreen& screen,
                  const TouchSettings& settings, float realSeconds, float zoomFactor);
  // Every finger's role is forgotten: the controls went away under them.
  void reset() { held_.clear(); }

  // While a thumb holds the move stick: its centre and the thumb's place, in window pixels.
  std::optional<eng::Vec2> stickCentre() const;
  std::optional<eng::Vec2> stickThumb() const;
  bool held(TouchButton button) const;

 private:
  enum class Role { Interface, Button, Stick, Look, Nothing };
  struct Held {
    int64_t finger;
    Role role;
    TouchButton button = TouchButton::Count;
    eng::Vec2 centre;  // the stick's
    eng::Vec2 at;
  };
  Held claim(const eng::Finger& finger, const TouchScreen& screen) const;
  bool taken(Role role) const;

  std::vector<Held> held_;
};

}  // namespace controls
