#include "game/controls/touch_controls.h"

#include "game/common/scene_refs.h"
#include "game/options/running_settings.h"

namespace controls {

namespace {

// Where the move stick rests while no thumb holds it, from the bottom-left corner.
constexpr eng::Vec2 kStickRest{260, 200};
// A held button shows so much more solid.
constexpr float kHeldOpacity = 0.3f;

const eng::Canvas* canvasOf(const eng::Object& object) {
  for (const eng::Object* o = &object; o; o = o->parent())
    if (const auto* canvas = o->get<eng::Canvas>()) return canvas;
  return nullptr;
}

void pinAt(const eng::ObjectRef& ref, eng::Vec2 anchor, eng::Vec2 at, float size) {
  if (eng::Object* o = ref.get())
    if (auto* rect = o->get<eng::RectTransform>()) rect->pin(anchor, at, {size, size});
}

}  // namespace

void TouchControls::describe(eng::TypeBuilder<TouchControls>& t) {
  t.field("controls", &TouchControls::controls)
      .field("buttons", &TouchControls::buttons)
      .field("stickBase", &TouchControls::stickBase)
      .field("stickThumb", &TouchControls::stickThumb);
}

bool TouchControls::shown() const {
  return isActiveAndEnabled() && game::isShown(controls);
}

void TouchControls::onUpdate() {
  showForDevice();
  place(options::current().controls.touch);
}

void TouchControls::showForDevice() {
  game::setShown(controls, engine().input().lastDevice() == eng::Device::Touch);
}

// After the player's actions have read the frame, so the stick drawn is the stick played.
void TouchControls::onLateUpdate() {
  frame();
  showStick();
}

void TouchControls::onDisable() {
  reader_.reset();
  frame_ = {};
}

void TouchControls::place(const TouchSettings& settings) {
  for (size_t b = 0; b < kTouchButtons && b < buttons.size(); ++b) {
    const TouchPlace& p = settings.layout[b];
    const bool left = onLeftEdge(static_cast<TouchButton>(b));
    pinAt(buttons[b], {left ? 0.f : 1.f, 1}, {left ? p.x : -p.x, -p.y}, p.size);
    if (eng::Object* o = buttons[b].get())
      if (auto* image = o->get<eng::Image>()) {
        const float held = reader_.held(static_cast<TouchButton>(b)) ? kHeldOpacity : 0;
        image->color.a = std::min(1.f, settings.buttonOpacity + held);
      }
  }
}

TouchScreen TouchControls::screen() const {
  TouchScreen s;
  s.window = engine().windowSize();
  const eng::Canvas* canvas = canvasOf(object());
  const float scale = canvas ? canvas->scaleFor(s.window) : 1;
  s.unitsPerPixel = scale > 0 ? 1 / scale : 1;
  for (size_t b = 0; b < kTouchButtons && b < buttons.size(); ++b)
    if (eng::Object* o = buttons[b].get(); o && o->activeInHierarchy())
      s.buttons[b] = eng::layoutRect(*o, s.window);
  const eng::Engine& e = engine();
  const eng::Vec2 window = s.window;
  s.onInterface = [&e, window](eng::Vec2 at) { return eng::buttonAt(e, window, at) != nullptr; };
  return s;
}

const TouchFrame& TouchControls::frame(float zoomFactor) {
  const long long now = engine().time().frameCount();
  if (now == readFrame_) return frame_;
  readFrame_ = now;
  // Before anything reads them, so the finger that brings the controls up plays at once.
  showForDevice();
  if (!shown()) {
    reader_.reset();
    frame_ = {};
    return frame_;
  }
  const TouchSettings& settings = options::current().controls.touch;
  place(settings);
  frame_ = reader_.read(engine().input().fingers(), screen(), settings,
                        static_cast<float>(engine().time().unscaledDeltaTime()), zoomFactor);
  return frame_;
}

// The stick's ring where the thumb landed and its knob under the thumb; at rest, the ring alone
// where a left thumb usually lands, so the player sees where to put it.
void TouchControls::showStick() {
  const TouchScreen s = screen();
  const float radius = options::current().controls.touch.stickSize;
  const auto centre = reader_.stickCentre();
  const auto thumb = reader_.stickThumb();
  auto units = [&](eng::Vec2 p) { return eng::Vec2{p.x * s.unitsPerPixel, p.y * s.unitsPerPixel}; };
  if (centre && thumb) {
    pinAt(stickBase, {0, 0}, units(*centre), radius * 2);
    pinAt(stickThumb, {0, 0}, units(*thumb), radius * 0.9f);
  } else {
    pinAt(stickBase, {0, 1}, {kStickRest.x, -kStickRest.y}, radius * 2);
  }
  game::setShown(stickThumb, centre.has_value());
}

}  // namespace controls
