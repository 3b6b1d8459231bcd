#include "engine/ui_pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui_layout.h"

namespace eng {

namespace {
// How far a finger may slide, as a share of the window's height, and still tap.
constexpr float kTapSlop = 0.04f;
}  // namespace

void UiPointer::update(Engine& engine, Vec2 window, Vec2 point, bool held) {
  Button* under = buttonAt(engine, window, point);
  hovered_ = under;
  if (held && !held_) pressed_ = under;
  if (!held && held_) {
    Button* downOn = pressed_.get();
    pressed_ = nullptr;
    if (downOn && downOn == under) downOn->press();
  }
  held_ = held;
}

void UiPointer::touch(Engine& engine, Vec2 window, const std::vector<Finger>& fingers,
                      float scale) {
  hovered_ = nullptr;
  for (const Finger& f : fingers) {
    const Vec2 point{f.x * scale, f.y * scale};
    if (f.pressed) touches_.push_back({f.id, buttonAt(engine, window, point), point});
    if (!f.released) continue;
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.finger == f.id; });
    if (it == touches_.end()) continue;
    Button* downOn = it->downOn.get();
    const float slid = std::hypot(point.x - it->start.x, point.y - it->start.y);
    touches_.erase(it);
    if (downOn && slid <= kTapSlop * window.y && downOn == buttonAt(engine, window, point))
      downOn->press();
  }
  // Fingers lost without a lift (a new scene, a touch driver's reset) hold nothing.
  std::erase_if(touches_, [&](const Touch& t) {
    return std::none_of(fingers.begin(), fingers.end(),
                        [&](const Finger& f) { return f.id == t.finger; });
  });
  pressed_ = touches_.empty() ? nullptr : touches_.back().downOn.get();
}

}  // namespace eng
