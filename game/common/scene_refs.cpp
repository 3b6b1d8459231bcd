/*
 * Resolves each reference at the moment of use and does nothing when it yields null, so callers
 * can pass scene references unchecked.
 */
#include "game/common/scene_refs.h"

#include "engine/engine.h"

namespace game {

void setShown(const eng::ObjectRef& object, bool shown) {
  if (eng::Object* o = object.get()) o->setActive(shown);
}

void setShown(const std::vector<eng::ObjectRef>& list, std::size_t index, bool shown) {
  // The index is unsigned, so a negative int passed here becomes a huge value and is skipped too.
  if (index < list.size()) setShown(list[index], shown);
}

void hideAll(const std::vector<eng::ObjectRef>& list) {
  for (const eng::ObjectRef& object : list) setShown(object, false);
}

bool isShown(const eng::ObjectRef& object) {
  const eng::Object* o = object.get();
  return o && o->activeInHierarchy();
}

void setText(const eng::ComponentRef<eng::Text>& label, std::string text) {
  if (eng::Text* t = label.get()) t->text = std::move(text);
}

}  // namespace game
