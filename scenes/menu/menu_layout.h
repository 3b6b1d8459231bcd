#pragma once
// The menu scene's frame, filled by scenes::buildMainMenu before any panel gets its content:
// every full-screen panel (created inactive, named as the field), the character figure, and the
// object carrying the menu controller. Each panel's builder adds its content and controller to
// its own panel object; a controller that a currency shop pauses (WeaponShopManager,
// WeaponUpgradeManager, MissionSelectionManager) goes on the panel object itself.
#include "engine/handle.h"

namespace scenes::menu {

struct MenuLayout {
  eng::ObjectRef canvas;          // parent of every panel
  eng::ObjectRef menuController;  // carries menu::MainMenuManager: bind menu buttons to it
  eng::ObjectRef character;       // the figure standing in the menu

  eng::ObjectRef firstTimePanel;
  eng::ObjectRef mainMenuPanel;
  eng::ObjectRef settingPanel;
  eng::ObjectRef quitPanel;
  eng::ObjectRef cashShopPanel;
  eng::ObjectRef goldShopPanel;
  eng::ObjectRef energyShopPanel;
  eng::ObjectRef weaponShopPanel;
  eng::ObjectRef weaponUpgradePanel;
  eng::ObjectRef missionSelectionPanel;
  eng::ObjectRef dailyRewardPanel;
  eng::ObjectRef spinWheelPanel;
  eng::ObjectRef levelSelectionPanel;
  eng::ObjectRef megaPackPanel;  // the offer, over whichever panel shows
  eng::ObjectRef loadingPanel;   // carries shell::LoadingManager: showing it loads the mission
};

}  // namespace scenes::menu
