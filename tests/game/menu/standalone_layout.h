#pragma once
// A menu frame for building one panel on its own: the panel builders keep their panels in the
// menu controller, which stays switched off here, so only the panel's own controller runs.
#include "engine/engine.h"
#include "game/menu/main_menu_manager.h"
#include "scenes/menu/menu_layout.h"

namespace menu_test {

inline scenes::menu::MenuLayout standaloneMenuLayout(eng::Engine& engine) {
  scenes::menu::MenuLayout layout;
  eng::Object& controller = engine.createObject("MainMenuManager");
  controller.setActive(false);
  controller.add<menu::MainMenuManager>();
  layout.menuController = controller;
  return layout;
}

}  // namespace menu_test
