#pragma once
// Showing, hiding and labelling the authored objects a controller refers to. A reference the
// scene left unset, or whose object is gone, is skipped, so a partly authored panel still works.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/ui.h"

namespace game {

void setShown(const eng::ObjectRef& object, bool shown);
// The entry at index; an index past the end of the list is skipped.
void setShown(const std::vector<eng::ObjectRef>& list, std::size_t index, bool shown);
void hideAll(const std::vector<eng::ObjectRef>& list);
// On screen: active with every parent; an unset or gone reference is not.
bool isShown(const eng::ObjectRef& object);
void setText(const eng::ComponentRef<eng::Text>& label, std::string text);

}  // namespace game
