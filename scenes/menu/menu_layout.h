#pragma once
// The menu scene's frame, made by scenes::buildMainMenu before any panel gets its content: the
// canvas, the menu controller with its panels (every full-screen panel, created inactive and
// named as its field) and the character figure, and the loading panel. Each panel's builder adds
// its content and controller to its own panel object; a controller that a currency shop pauses
// (WeaponShopManager, WeaponUpgradeManager, MissionSelectionManager) goes on the panel object
// itself.
#include "engine/handle.h"
#include "engine/object.h"
#include "game/menu/main_menu_manager.h"

namespace scenes::menu {

struct MenuLayout {
  eng::ObjectRef canvas;          // parent of every panel
  eng::ObjectRef menuController;  // carries menu::MainMenuManager: bind menu buttons to it
  eng::ObjectRef loadingPanel;    // carries shell::LoadingManager: showing it loads the mission

  // The menu controller; its fields are where the panels are kept.
  ::menu::MainMenuManager& menu() const { return *menuController->get<::menu::MainMenuManager>(); }
};

}  // namespace scenes::menu
