#include "game/controls/touch_layout.h"

namespace controls {

namespace {

constexpr std::array<std::string_view, kTouchButtons> kNames = {
    "fire", "leftFire", "aim", "reload", "jump", "grenade", "switchWeapon"};

}  // namespace

std::string_view touchButtonName(TouchButton button) {
  return kNames[static_cast<size_t>(button)];
}

std::optional<TouchButton> touchButtonNamed(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<TouchButton>(i);
  return std::nullopt;
}

bool onLeftEdge(TouchButton button) {
  return button == TouchButton::LeftFire;
}

// The right thumb rests on fire with aim, reload and jump around it; the grenade sits beside the
// grenade count and the weapon switch below the pause button. The left thumb's fire button sits
// above the health bar, out of the move stick's usual spot.
const TouchLayout& defaultTouchLayout() {
  static const TouchLayout layout = {{
      {150, 300, 130},  // fire
      {120, 420, 110},  // second fire, on the left
      {300, 385, 96},   // aim
      {320, 250, 84},   // reload
      {70, 430, 94},    // jump
      {340, 140, 84},   // grenade
      {90, 560, 84},    // weapon switch
  }};
  return layout;
}

}  // namespace controls
