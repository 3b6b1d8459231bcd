#pragma once
// The on-screen controls a touchscreen plays with, as the player sets them: how a drag turns the
// view, the move stick's size, how solid the buttons look, and where each button sits.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace controls {

// The kit has no crouch, so there is no crouch button.
enum class TouchButton { Fire, LeftFire, Aim, Reload, Jump, Grenade, SwitchWeapon, Count };
inline constexpr size_t kTouchButtons = static_cast<size_t>(TouchButton::Count);

// The name a settings file keeps a button's place under.
std::string_view touchButtonName(TouchButton button);
std::optional<TouchButton> touchButtonNamed(std::string_view name);

// Where a button sits, in units of the 1280×720 frame: its centre measured from the bottom
// corner of its side of the screen (the second fire button from the bottom left, the rest from
// the bottom right), so the buttons stay at the thumbs' edges on any shape of screen; and its
// width and height.
struct TouchPlace {
  float x = 0, y = 0;  // right (from the left corner) or left (from the right), and up
  float size = 96;
  bool operator==(const TouchPlace&) const = default;
};
using TouchLayout = std::array<TouchPlace, kTouchButtons>;

// Measured from the bottom-left corner, not the bottom-right.
bool onLeftEdge(TouchButton button);

// The smallest and largest a button may be made: a thumb still hits the smallest.
inline constexpr float kTouchButtonMin = 64, kTouchButtonMax = 200;

// Within thumb reach at the right edge, clear of the health bar, the ammo, the kill counter, the
// health-kit button, the grenade count and the pause button.
const TouchLayout& defaultTouchLayout();

struct TouchSettings {
  float lookSensitivity = 0.25f;  // degrees per unit of the 720-line frame dragged
  bool invertY = false;
  // How much a quick drag turns further than a slow one (0: every drag turns alike).
  float lookAcceleration = 0;
  float stickSize = 90;  // the move stick's radius, in frame units
  float buttonOpacity = 0.6f;
  TouchLayout layout = defaultTouchLayout();
  bool operator==(const TouchSettings&) const = default;
};

}  // namespace controls
