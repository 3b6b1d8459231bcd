/*
 * Lets the player move and resize the touch buttons on a working copy, layout_, which show draws
 * and keep stores in the running settings. Opening or enabling the editor reloads the copy from
 * those settings. onUpdate follows one pointer from press to lift, redrawing on the way and
 * calling keep at the end, while the resize and reset handlers call keep at once.
 */
#include "game/options/touch_layout_editor.h"

#include <algorithm>
#include <string>

#include "game/common/scene_refs.h"
#include "game/options/running_settings.h"
#include "game/shell/sound_effects.h"

namespace options {

namespace {

using controls::TouchButton;

// Indexed by TouchButton, so the order must match that enum; the assertion below checks only the
// count.
constexpr const char* kCaptions[] = {"FIRE", "LEFT FIRE", "AIM",          "RELOAD",
                                     "JUMP", "GRENADE",   "WEAPON SWITCH"};
static_assert(std::size(kCaptions) == controls::kTouchButtons);

const eng::Canvas* canvasOf(const eng::Object& object) {
  // Starts at the object itself and climbs, so the nearest canvas wins.
  for (const eng::Object* o = &object; o; o = o->parent())
    if (const auto* canvas = o->get<eng::Canvas>()) return canvas;
  return nullptr;
}

controls::TouchPlace onFrame(controls::TouchPlace p) {
  // The size goes first since it sets the margins: a button of size 100 at x 20 is moved to 50.
  p.size = std::clamp(p.size, controls::kTouchButtonMin, controls::kTouchButtonMax);
  p.x = std::clamp(p.x, p.size / 2, 1280 - p.size / 2);
  p.y = std::clamp(p.y, p.size / 2, 720 - p.size / 2);
  return p;
}

}  // namespace

controls::TouchPlace dragged(controls::TouchPlace place, bool fromLeft, float dx, float dy) {
  // x is measured inward from the button's own side edge, so moving 10 to the right turns 200 into
  // 210 on the left side and 190 on the right.
  place.x += fromLeft ? dx : -dx;
  place.y -= dy;  // measured up from the bottom edge
  return onFrame(place);
}

void TouchLayoutEditor::describe(eng::TypeBuilder<TouchLayoutEditor>& t) {
  using E = TouchLayoutEditor;
  t.field("editorPanel", &E::editorPanel)
      .field("buttons", &E::buttons)
      .field("selectedText", &E::selectedText)
      .field("sizeText", &E::sizeText);
  t.handler("_OpenTouchLayout", &E::_OpenTouchLayout)
      .handler("_CloseTouchLayout", &E::_CloseTouchLayout)
      .handler("_TouchButtonSmaller", &E::_TouchButtonSmaller)
      .handler("_TouchButtonLarger", &E::_TouchButtonLarger)
      .handler("_ResetTouchLayout", &E::_ResetTouchLayout);
}

void TouchLayoutEditor::onEnable() {
  layout_ = current().controls.touch.layout;
  show();
}

void TouchLayoutEditor::_OpenTouchLayout() {
  shell::playButtonSound();
  layout_ = current().controls.touch.layout;
  dragging_.reset();
  game::setShown(editorPanel, true);
  show();
}

void TouchLayoutEditor::_CloseTouchLayout() {
  shell::playButtonSound();
  // Dropping the drag here stores nothing; the next opening reloads layout_.
  dragging_.reset();
  game::setShown(editorPanel, false);
}

void TouchLayoutEditor::_TouchButtonSmaller() {
  shell::playButtonSound();
  resize(-kSizeStep);
}

void TouchLayoutEditor::_TouchButtonLarger() {
  shell::playButtonSound();
  resize(kSizeStep);
}

void TouchLayoutEditor::_ResetTouchLayout() {
  shell::playButtonSound();
  layout_ = controls::defaultTouchLayout();
  dragging_.reset();
  keep();
}

void TouchLayoutEditor::resize(float by) {
  controls::TouchPlace& p = layout_[selected_];
  p.size += by;
  // Growing can push a button over the edge, so its place is clamped too: size 100 at x 50 grows
  // to 108 and moves to 54.
  p = onFrame(p);
  keep();
}

void TouchLayoutEditor::keep() {
  // Copies all the running settings and replaces only the layout, so the other settings stay as
  // they are.
  Settings changed = current();
  changed.controls.touch.layout = layout_;
  // A tap that moves nothing leaves the settings equal, and change is not called.
  if (!(changed == current())) change(changed);
  show();
}

void TouchLayoutEditor::show() {
  const float opacity = current().controls.touch.buttonOpacity;
  for (size_t b = 0; b < controls::kTouchButtons && b < buttons.size(); ++b) {
    eng::Object* o = buttons[b].get();
    if (!o) continue;
    const controls::TouchPlace& p = layout_[b];
    const bool left = controls::onLeftEdge(static_cast<TouchButton>(b));
    if (auto* rect = o->get<eng::RectTransform>())
      rect->pin({left ? 0.f : 1.f, 1}, {left ? p.x : -p.x, -p.y}, {p.size, p.size});
    // The selected button is drawn opaque in its own colour. The others show at no less than half
    // opacity, so a setting of 0.1 still leaves them visible to edit.
    if (auto* image = o->get<eng::Image>())
      image->color = b == selected_ ? eng::Color{1, 0.541f, 0.122f, 1}
                                    : eng::Color{1, 1, 1, std::max(opacity, 0.5f)};
  }
  game::setText(selectedText, kCaptions[selected_]);
  game::setText(sizeText, std::to_string(static_cast<int>(layout_[selected_].size)));
}

std::optional<size_t> TouchLayoutEditor::buttonAt(eng::Vec2 point) const {
  const eng::Vec2 window = engine().windowSize();
  // The last drawn is on top.
  for (size_t b = std::min(buttons.size(), controls::kTouchButtons); b-- > 0;)
    if (const eng::Object* o = buttons[b].get())
      if (auto rect = eng::layoutRect(*o, window); rect && rect->contains(point)) return b;
  return std::nullopt;
}

void TouchLayoutEditor::onUpdate() {
  if (!game::isShown(editorPanel)) return;
  const eng::RawInput& in = engine().input();
  // The pointer that may drag this frame: a finger, else the mouse.
  std::optional<eng::Vec2> at;
  bool down = false, up = false;
  const eng::Finger* finger = nullptr;
  // During a finger's drag only that finger counts, and during a mouse drag no finger does.
  // Otherwise a finger pressed this frame is taken, the last one if there are several.
  for (const eng::Finger& f : in.fingers())
    if ((finger_ && f.id == *finger_) || (!finger_ && !dragging_ && f.pressed)) finger = &f;
  if (finger_ && !finger) {  // lost without a lift: the drag ends where it was
    dragging_.reset();
    finger_.reset();
    keep();
    return;
  }
  if (finger) {
    at = eng::Vec2{finger->x, finger->y};
    down = finger->pressed;
    up = finger->released;
  } else if (!finger_) {
    at = eng::Vec2{in.pointerX(), in.pointerY()};
    down = in.pressed(eng::MouseButton::Left);
    // Tests that the button is not held instead of waiting for a release event, so a missed
    // release still ends the drag.
    up = !in.held(eng::MouseButton::Left);
  }
  if (!at) return;
  if (!dragging_ && down) {
    if (const auto b = buttonAt(*at)) {
      dragging_ = selected_ = *b;
      if (finger) finger_ = finger->id;
      // The drag measures movement from the press point, so a button grabbed off its centre does
      // not jump.
      last_ = *at;
      show();
    }
  }
  if (!dragging_) return;
  const eng::Canvas* canvas = canvasOf(object());
  const float scale = canvas ? canvas->scaleFor(engine().windowSize()) : 1;
  // Turns window pixels into frame units: at a scale of 1.5, 30 pixels move the button by 20.
  const float units = scale > 0 ? 1 / scale : 1;
  const size_t b = *dragging_;
  layout_[b] = dragged(layout_[b], controls::onLeftEdge(static_cast<TouchButton>(b)),
                       (at->x - last_.x) * units, (at->y - last_.y) * units);
  last_ = *at;
  // The settings change once, at the lift; until then only the drawing follows.
  if (up) {
    dragging_.reset();
    finger_.reset();
    keep();
  } else {
    show();
  }
}

}  // namespace options
