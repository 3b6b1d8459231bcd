/*
 * Places the interface in the window and finds what a point hits. layoutUi() walks each active
 * canvas into one flat list, parents before children and lower sort orders first, so a later entry
 * lies on top. The hit tests rely on that order: objectAt() reads the list backwards, and
 * buttonAt() climbs from the object found to its button.
 */
#include "engine/ui_layout.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "engine/render.h"

namespace eng {

namespace {

Rect windowRect(Vec2 window) {
  return {0, 0, window.x, window.y};
}

// An object without a RectTransform (a plain grouping object) covers its parent.
Rect placed(const Object& object, const Rect& parent, float scale) {
  const RectTransform* rect = object.get<RectTransform>();
  return rect ? rect->within(parent, scale) : parent;
}

// Whether a cinematic camera draws this frame, which hides the play interface.
bool cinematicLive(const Engine& engine) {
  for (Component* c : engine.componentsOfType(Camera::kTypeName))
    if (c->isActiveAndEnabled() && static_cast<const Camera*>(c)->cinematic) return true;
  return false;
}

// An inactive object, or during a cinematic one with an enabled PlayInterface, drops out with its
// whole subtree, so nothing below it can take a tap either.
void layOut(Object& object, const Rect& parent, float scale, bool cinematic,
            std::vector<UiElement>& out) {
  if (!object.activeSelf()) return;
  if (cinematic)
    if (const auto* play = object.get<PlayInterface>(); play && play->enabled()) return;
  const Rect rect = placed(object, parent, scale);
  out.push_back({&object, rect, scale});
  for (Object* child : object.children())
    if (!child->get<Canvas>()) layOut(*child, rect, scale, cinematic, out);  // a canvas of its own
}

// An enabled button counts even when it is not tappable, so it still stops the tap from reaching
// what lies beneath.
bool takesTaps(const Object& object) {
  const Image* image = object.get<Image>();
  if (image && image->raycastTarget && image->isActiveAndEnabled()) return true;
  const Button* button = object.get<Button>();
  return button && button->enabled();
}

}  // namespace

std::vector<UiElement> layoutUi(const Engine& engine, Vec2 window) {
  std::vector<const Canvas*> canvases;
  for (Component* c : engine.componentsOfType(Canvas::kTypeName))
    if (c->isActiveAndEnabled()) canvases.push_back(static_cast<const Canvas*>(c));
  // Stable, so canvases with equal sort orders keep the order in which the engine lists them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  std::vector<UiElement> elements;
  const bool cinematic = cinematicLive(engine);
  for (const Canvas* canvas : canvases)
    layOut(canvas->object(), windowRect(window), canvas->scaleFor(window), cinematic, elements);
  return elements;
}

// Climbs to the nearest canvas, then places the chain back down from it; the canvas itself gets
// the whole window. Unlike layoutUi() it ignores active flags and cinematics, so a hidden object
// still has a rectangle.
std::optional<Rect> layoutRect(const Object& object, Vec2 window) {
  std::vector<const Object*> chain;
  const Canvas* canvas = nullptr;
  for (const Object* at = &object; at && !canvas; at = at->parent()) {
    canvas = at->get<Canvas>();
    if (!canvas) chain.push_back(at);
  }
  if (!canvas) return std::nullopt;
  const float scale = canvas->scaleFor(window);
  Rect rect = windowRect(window);
  for (auto at = chain.rbegin(); at != chain.rend(); ++at) rect = placed(**at, rect, scale);
  return rect;
}

Button* buttonAt(const Engine& engine, Vec2 window, Vec2 point) {
  return buttonAt(layoutUi(engine, window), point);
}

Object* objectAt(const std::vector<UiElement>& elements, Vec2 point) {
  for (auto e = elements.rbegin(); e != elements.rend(); ++e)
    if (e->rect.contains(point) && takesTaps(*e->object)) return e->object;
  return nullptr;
}

Button* buttonAt(const std::vector<UiElement>& elements, Vec2 point) {
  // The tap goes to the button this belongs to: a caption or icon passes it to its button.
  for (Object* at = objectAt(elements, point); at; at = at->parent()) {
    Button* button = at->get<Button>();
    // The nearest enabled button decides: if it is not tappable the tap ends here, not at a button
    // further up.
    if (button && button->enabled()) return button->tappable() ? button : nullptr;
    if (at->get<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace eng
