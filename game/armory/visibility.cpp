/*
 * The list forms go through the single-object form, so its check for a reference that resolves to
 * nothing covers each entry they touch.
 */
#include "game/armory/visibility.h"

#include "engine/object.h"

namespace armory {

void setShown(const eng::ObjectRef& object, bool shown) {
  if (eng::Object* o = object.get()) o->setActive(shown);
}

void setShown(const std::vector<eng::ObjectRef>& list, std::size_t index, bool shown) {
  if (index < list.size()) setShown(list[index], shown);
}

void hideAll(const std::vector<eng::ObjectRef>& list) {
  for (const eng::ObjectRef& object : list) setShown(object, false);
}

}  // namespace armory
