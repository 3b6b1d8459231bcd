/*
 * Turns a sideways swipe that begins on the panel into a call of the handler bound to the page on
 * show. onUpdate remembers in starts_ where each finger went down and judges the movement when
 * that finger lifts; turn then picks the binding.
 */
#include "game/common/swipe_pages.h"

#include <algorithm>
#include <cmath>

#include "game/common/scene_refs.h"

namespace game {

namespace {

bool within(const eng::Object* object, const eng::Object& panel) {
  for (; object; object = object->parent())
    if (object == &panel) return true;
  return false;
}

}  // namespace

void SwipePages::describe(eng::TypeBuilder<SwipePages>& t) {
  t.field("pages", &SwipePages::pages);
}

void SwipePages::onUpdate() {
  const eng::Vec2 window = engine().windowSize();
  const std::vector<eng::Finger>& fingers = engine().input().fingers();
  // A finger that is no longer listed can never report its release, so its start is dropped.
  std::erase_if(starts_, [&](const Start& s) {
    return std::none_of(fingers.begin(), fingers.end(),
                        [&](const eng::Finger& f) { return f.id == s.finger; });
  });
  std::vector<eng::UiElement> laidOut;
  for (const eng::Finger& f : fingers) {
    if (f.pressed) {
      // The layout is made only when a finger goes down, and then shared by the other presses of
      // that frame.
      if (laidOut.empty()) laidOut = eng::layoutUi(engine(), window);
      if (within(eng::objectAt(laidOut, {f.x, f.y}), object()))
        starts_.push_back({f.id, {f.x, f.y}});
    }
    if (!f.released) continue;
    auto it = std::find_if(starts_.begin(), starts_.end(),
                           [&](const Start& s) { return s.finger == f.id; });
    if (it == starts_.end()) continue;
    const float dx = f.x - it->at.x, dy = f.y - it->at.y;
    starts_.erase(it);
    const float swipe = kSwipe * window.y / 720;
    // The distance grows with the window, doubling at a height of 1440. Movement must be more than
    // twice as wide as high: 100 across and 50 down does not count. Leftward means forward.
    if (std::fabs(dx) >= swipe && std::fabs(dx) > 2 * std::fabs(dy)) turn(dx < 0);
  }
}

void SwipePages::turn(bool forward) {
  const auto shown = std::find_if(pages.begin(), pages.end(), isShown);
  if (shown == pages.end()) return;
  const auto page = static_cast<size_t>(shown - pages.begin());
  const std::vector<eng::ButtonBinding>& bindings = forward ? toNext : toPrevious;
  // Bindings are matched to pages by index; a missing one or an empty handler leaves the page as
  // it is.
  if (page >= bindings.size() || bindings[page].handler.empty()) return;
  const eng::ButtonBinding& b = bindings[page];
  if (eng::Object* target = b.target.get())
    eng::callHandler(*target, b.type, b.handler, b.argument);
}

}  // namespace game
