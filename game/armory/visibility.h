#pragma once
// Showing and hiding the authored objects of the armory panels. A reference or list entry the
// scene left out is skipped, so a partly authored panel still works.
#include <cstddef>
#include <vector>

#include "engine/handle.h"

namespace armory {

void setShown(const eng::ObjectRef& object, bool shown);
// The entry at index; an index past the end of the list is skipped.
void setShown(const std::vector<eng::ObjectRef>& list, std::size_t index, bool shown);
void hideAll(const std::vector<eng::ObjectRef>& list);

}  // namespace armory
