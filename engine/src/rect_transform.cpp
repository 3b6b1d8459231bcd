/*
 * Turns anchors, pivot, position and size into a rectangle inside a parent, after pin or stretch
 * has set them.
 */
#include "engine/rect_transform.h"

#include "engine/engine.h"

namespace eng {

void Canvas::describe(TypeBuilder<Canvas>& t) {
  t.field("sortOrder", &Canvas::sortOrder);
}

float Canvas::scaleFor(Vec2 window) const {
  // Height alone decides: a 1440-high window over a 1080 reference gives 4/3, times the interface
  // scale.
  return window.y / referenceSize.y * engine().interfaceScale();
}

RectTransform& RectTransform::pin(Vec2 anchor, Vec2 at, Vec2 extent, Vec2 pivotPoint) {
  anchorMin = anchorMax = anchor;
  pivot = pivotPoint;
  position = at;
  size = extent;
  return *this;
}

// The margins become a centre offset and a negative growth: in a 100-wide parent at scale 1, left
// 10 and right 30 give position -10 and size -40, which within turns into start 10, length 60.
RectTransform& RectTransform::stretch(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  position = {(left - right) / 2, (top - bottom) / 2};
  size = {-(left + right), -(top + bottom)};
  return *this;
}

Rect RectTransform::within(const Rect& parent, float scale) const {
  auto axis = [&](float origin, float extent, float min, float max, float pivotAt, float offset,
                  float grow, float& start, float& length) {
    const float from = origin + min * extent, to = origin + max * extent;
    length = (to - from) + grow * scale;
    start = from + (to - from) * pivotAt + offset * scale - length * pivotAt;
  };
  Rect r;
  axis(parent.x, parent.width, anchorMin.x, anchorMax.x, pivot.x, position.x, size.x, r.x, r.width);
  axis(parent.y, parent.height, anchorMin.y, anchorMax.y, pivot.y, position.y, size.y, r.y,
       r.height);
  return r;
}

}  // namespace eng
