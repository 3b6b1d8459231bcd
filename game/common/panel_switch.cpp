#include "game/common/panel_switch.h"

#include "engine/object.h"

namespace game {

void switchPanel(std::initializer_list<eng::ObjectRef> hideInOrder, eng::ObjectRef show) {
  for (const eng::ObjectRef& panel : hideInOrder)
    if (eng::Object* o = panel.get()) o->setActive(false);
  if (eng::Object* o = show.get()) o->setActive(true);
}

}  // namespace game
