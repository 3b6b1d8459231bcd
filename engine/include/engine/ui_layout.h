#pragma once
// The laid-out user interface for a window size: each shown UI object's rectangle in window
// pixels (top-left origin), in draw order, and which button a tap at a point presses. The same
// computation serves the renderer, the driver and tests; nothing here needs a window.
#include <optional>
#include <vector>

#include "engine/math.h"

namespace eng {

class Button;
class Engine;
class Object;

struct UiElement {
  Object* object = nullptr;
  Rect rect;        // window pixels
  float scale = 1;  // window pixels per reference unit
};

// Every object shown under a canvas, in the order they are drawn (the last is on top).
std::vector<UiElement> layoutUi(const Engine& engine, Vec2 window);

// The object's rectangle in window pixels, shown or not; none when it is in no canvas.
std::optional<Rect> layoutRect(const Object& object, Vec2 window);

// What a tap at point (window pixels) lands on: the topmost shown image that takes taps, or the
// button there, then the first button among it and its parents. Null when nothing takes the tap,
// when what it lands on belongs to no button (a panel's background blocks what is under it), or
// when that button is not interactable.
Button* buttonAt(const Engine& engine, Vec2 window, Vec2 point);
// The topmost shown object a tap at point lands on (an image that takes taps, or a button), null
// when none does: what a drag starting there would be dragging.
Object* objectAt(const std::vector<UiElement>& elements, Vec2 point);
// The same as buttonAt, on an interface already laid out (layoutUi's order), for a caller
// asking of many points in one frame.
Button* buttonAt(const std::vector<UiElement>& elements, Vec2 point);

}  // namespace eng
