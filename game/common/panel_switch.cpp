/*
 * Hides every listed panel, then shows the requested one last, even if it was listed.
 */
#include "game/common/panel_switch.h"

#include "game/common/scene_refs.h"

namespace game {

void switchPanel(std::initializer_list<eng::ObjectRef> hideInOrder, eng::ObjectRef show) {
  for (const eng::ObjectRef& panel : hideInOrder) setShown(panel, false);
  setShown(show, true);
}

}  // namespace game
