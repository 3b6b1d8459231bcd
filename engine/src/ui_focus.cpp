#include "engine/ui_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui_layout.h"

namespace eng {

namespace {

constexpr float kStickPush = 0.5f;         // how far the stick goes before it moves the focus
constexpr double kStickFirstRepeat = 0.4;  // seconds held before the focus moves on by itself
constexpr double kStickRepeat = 0.15;

// A picture over the whole window that takes taps: a full-screen panel, which hides from the
// focus everything under it.
bool coversWindow(const UiElement& e, Vec2 window) {
  const Image* image = e.object->get<Image>();
  return image && image->raycastTarget && image->isActiveAndEnabled() && e.rect.x <= 0.5f &&
         e.rect.y <= 0.5f && e.rect.x + e.rect.width >= window.x - 0.5f &&
         e.rect.y + e.rect.height >= window.y - 0.5f;
}

bool within(const Object& object, const Object* root) {
  for (const Object* at = &object; at; at = at->parent())
    if (at == root) return true;
  return false;
}

// Top to bottom, rows left to right; buttons whose centres lie within half a height of each
// other share a row.
bool readsBefore(const Rect& a, const Rect& b) {
  const float rowGap = std::min(a.height, b.height) / 2;
  const float ay = a.center().y, by = b.center().y;
  if (std::fabs(ay - by) > rowGap) return ay < by;
  return a.center().x < b.center().x;
}

// The gap between two ranges on one axis, 0 when they overlap.
float gap(float aStart, float aEnd, float bStart, float bEnd) {
  return std::max(0.0f, std::max(aStart, bStart) - std::min(aEnd, bEnd));
}

}  // namespace

std::vector<UiFocus::Candidate> UiFocus::candidates(const Engine& engine, Vec2 window,
                                                    Object** top) const {
  const std::vector<UiElement> elements = layoutUi(engine, window);
  *top = nullptr;
  for (const UiElement& e : elements)
    if (coversWindow(e, window)) *top = e.object;
  std::vector<Candidate> found;
  for (const UiElement& e : elements) {
    Button* button = e.object->get<Button>();
    if (!button || !button->navigable || !button->tappable()) continue;
    // The same rule as a tap: what a panel on top covers cannot hold the focus.
    if (buttonAt(elements, e.rect.center()) != button) continue;
    found.push_back({button, e.rect});
  }
  return found;
}

std::optional<UiFocus::Candidate> UiFocus::settle(const std::vector<Candidate>& all) {
  if (all.empty()) {
    focused_ = nullptr;
    return std::nullopt;
  }
  Object* top = top_.get();
  Button* held = focused_.get();
  if (held)
    for (const Candidate& c : all)
      if (c.button == held) return c;
  // The first useful button of the panel on top: its marked first, else the first in reading
  // order that is not the way back.
  std::vector<Candidate> onTop;
  for (const Candidate& c : all)
    if (!top || within(c.button->object(), top)) onTop.push_back(c);
  if (onTop.empty()) onTop = all;
  std::stable_sort(onTop.begin(), onTop.end(), [](const Candidate& a, const Candidate& b) {
    return readsBefore(a.rect, b.rect);
  });
  const Candidate* pick = &onTop.front();
  auto marked = std::find_if(onTop.begin(), onTop.end(),
                             [](const Candidate& c) { return c.button->firstFocus; });
  auto forward =
      std::find_if(onTop.begin(), onTop.end(), [](const Candidate& c) { return !c.button->back; });
  if (marked != onTop.end())
    pick = &*marked;
  else if (forward != onTop.end())
    pick = &*forward;
  focused_ = pick->button;
  return *pick;
}

Button* UiFocus::focused(const Engine& engine, Vec2 window) {
  Object* top = nullptr;
  std::vector<Candidate> all = candidates(engine, window, &top);
  if (top != top_.get()) {
    // A new panel came up (or went): its own first button takes the focus.
    top_ = top;
    focused_ = nullptr;
  }
  std::optional<Candidate> at = settle(all);
  return at ? at->button : nullptr;
}

bool UiFocus::move(const Engine& engine, Vec2 window, UiMove move) {
  Button* from = focused(engine, window);
  if (!from) return false;
  Object* top = nullptr;
  std::vector<Candidate> all = candidates(engine, window, &top);
  auto here =
      std::find_if(all.begin(), all.end(), [&](const Candidate& c) { return c.button == from; });
  if (here == all.end()) return false;
  const Rect a = here->rect;

  if (move == UiMove::Next || move == UiMove::Previous) {
    std::stable_sort(all.begin(), all.end(), [](const Candidate& x, const Candidate& y) {
      return readsBefore(x.rect, y.rect);
    });
    auto at =
        std::find_if(all.begin(), all.end(), [&](const Candidate& c) { return c.button == from; });
    const size_t i = static_cast<size_t>(at - all.begin()), n = all.size();
    if (n < 2) return false;
    focused_ = all[move == UiMove::Next ? (i + 1) % n : (i + n - 1) % n].button;
    return true;
  }

  // The nearest button that way whose side faces this one's (overlapping it across the way);
  // only when there is none, the nearest beside the way, where the distance across counts twice.
  const bool horizontal = move == UiMove::Left || move == UiMove::Right;
  const float sign = (move == UiMove::Right || move == UiMove::Down) ? 1.0f : -1.0f;
  const Candidate* best = nullptr;
  bool bestBeside = false;
  float bestScore = 0;
  for (const Candidate& c : all) {
    if (c.button == from) continue;
    const Rect& b = c.rect;
    const float along =
        sign * (horizontal ? b.center().x - a.center().x : b.center().y - a.center().y);
    if (along <= 0.5f) continue;
    const float across = horizontal ? gap(a.y, a.y + a.height, b.y, b.y + b.height)
                                    : gap(a.x, a.x + a.width, b.x, b.x + b.width);
    const bool beside = across > 0;
    const float score = along + 2 * across;
    if (!best || beside < bestBeside || (beside == bestBeside && score < bestScore)) {
      best = &c;
      bestBeside = beside;
      bestScore = score;
    }
  }
  if (!best) return false;
  focused_ = best->button;
  return true;
}

bool UiFocus::press(const Engine& engine, Vec2 window) {
  Button* button = focused(engine, window);
  if (!button) return false;
  button->press();
  return true;
}

bool UiFocus::back(const Engine& engine, Vec2 window) {
  Object* top = nullptr;
  std::vector<Candidate> all = candidates(engine, window, &top);
  // The topmost way back on the panel on top.
  for (auto c = all.rbegin(); c != all.rend(); ++c) {
    if (!c->button->back || (top && !within(c->button->object(), top))) continue;
    c->button->press();
    return true;
  }
  return false;
}

bool UiFocus::stickMove(Engine& engine, Vec2 window, const RawInput& input, double realTime) {
  const float x = input.axis(GamepadAxis::LeftX), y = input.axis(GamepadAxis::LeftY);
  std::optional<UiMove> way;
  if (std::max(std::fabs(x), std::fabs(y)) >= kStickPush) {
    if (std::fabs(x) > std::fabs(y))
      way = x > 0 ? UiMove::Right : UiMove::Left;
    else
      way = y > 0 ? UiMove::Down : UiMove::Up;
  }
  if (!way) {
    stickHeld_.reset();
    return false;
  }
  if (stickHeld_ == way && realTime < stickRepeatAt_) return false;
  stickRepeatAt_ = realTime + (stickHeld_ == way ? kStickRepeat : kStickFirstRepeat);
  stickHeld_ = way;
  return move(engine, window, *way);
}

void UiFocus::update(Engine& engine, Vec2 window, RawInput& input, double realTime) {
  // With nothing on screen to focus (a mission in play), the keys belong to the game.
  if (!focused(engine, window)) {
    stickHeld_.reset();
    return;
  }
  const bool shift = input.held(Key::LeftShift) || input.held(Key::RightShift);
  struct KeyMove {
    Key key;
    UiMove move;
  };
  const KeyMove keyMoves[] = {{Key::Up, UiMove::Up},
                              {Key::Down, UiMove::Down},
                              {Key::Left, UiMove::Left},
                              {Key::Right, UiMove::Right},
                              {Key::Tab, shift ? UiMove::Previous : UiMove::Next}};
  for (const KeyMove& k : keyMoves) {
    if (!input.pressed(k.key)) continue;
    move(engine, window, k.move);
    input.take(k.key);
  }
  struct PadMove {
    GamepadButton button;
    UiMove move;
  };
  const PadMove padMoves[] = {{GamepadButton::DpadUp, UiMove::Up},
                              {GamepadButton::DpadDown, UiMove::Down},
                              {GamepadButton::DpadLeft, UiMove::Left},
                              {GamepadButton::DpadRight, UiMove::Right}};
  for (const PadMove& p : padMoves) {
    if (!input.pressed(p.button)) continue;
    move(engine, window, p.move);
    input.take(p.button);
  }
  stickMove(engine, window, input, realTime);

  // One press or one way back a frame: what it runs may change every panel.
  for (Key key : {Key::Enter, Key::Space}) {
    if (!input.pressed(key)) continue;
    input.take(key);
    press(engine, window);
    return;
  }
  if (input.pressed(GamepadButton::South)) {
    input.take(GamepadButton::South);
    press(engine, window);
    return;
  }
  if (input.pressed(Key::Escape) && back(engine, window)) {
    input.take(Key::Escape);
    return;
  }
  if (input.pressed(GamepadButton::East) && back(engine, window)) input.take(GamepadButton::East);
}

}  // namespace eng
