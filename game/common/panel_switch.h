#pragma once
// The panel switch every screen controller uses: hide a fixed list of panels in a fixed order,
// then show the one asked for. Showing a panel runs its controllers' enable steps, which rebuild
// the display from the profile.
#include <initializer_list>

#include "engine/handle.h"

namespace game {

void switchPanel(std::initializer_list<eng::ObjectRef> hideInOrder, eng::ObjectRef show);

}  // namespace game
