#include "engine/engine.h"
#include "game/menu/main_menu_manager.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_widgets.h"
#include "scenes/scenes.h"
#include "scenes/shared_content.h"

namespace scenes {

namespace {

constexpr eng::Color kSlate{0.078f, 0.094f, 0.122f, 0.85f};

// A full-screen panel, hidden until the menu start or a button shows it.
eng::ObjectRef addPanel(eng::Object& canvas, const char* name) {
  eng::Object& panel = menu::addPanel(canvas, name, kSlate);
  panel.setActive(false);
  return panel;
}

menu::MenuLayout createLayout(eng::Engine& engine) {
  menu::MenuLayout layout;
  eng::Object& canvas = menu::addCanvas(engine, "Canvas");
  layout.canvas = canvas;
  layout.menuController = engine.createObject("MainMenuManager");
  layout.character = engine.createObject("Character");

  layout.mainMenuPanel = addPanel(canvas, "mainMenuPanel");
  layout.firstTimePanel = addPanel(canvas, "firstTimePanel");
  layout.settingPanel = addPanel(canvas, "settingPanel");
  layout.quitPanel = addPanel(canvas, "quitPanel");
  layout.weaponShopPanel = addPanel(canvas, "weaponShopPanel");
  layout.weaponUpgradePanel = addPanel(canvas, "weaponUpgradePanel");
  layout.missionSelectionPanel = addPanel(canvas, "missionSelectionPanel");
  layout.dailyRewardPanel = addPanel(canvas, "dailyRewardPanel");
  layout.spinWheelPanel = addPanel(canvas, "spinWheelPanel");
  layout.levelSelectionPanel = addPanel(canvas, "levelSelectionPanel");
  layout.loadingPanel = addPanel(canvas, "loadingPanel");
  // The shops and the offer open over the others, so they come last.
  layout.cashShopPanel = addPanel(canvas, "cashShopPanel");
  layout.goldShopPanel = addPanel(canvas, "goldShopPanel");
  layout.energyShopPanel = addPanel(canvas, "energyShopPanel");
  layout.megaPackPanel = addPanel(canvas, "megaPackPanel");
  return layout;
}

void wirePanels(const menu::MenuLayout& layout) {
  auto& manager = layout.menuController->add<::menu::MainMenuManager>();
  manager.firstTimePanel = layout.firstTimePanel;
  manager.mainMenuPanel = layout.mainMenuPanel;
  manager.settingPanel = layout.settingPanel;
  manager.quitPanel = layout.quitPanel;
  manager.cashShopPanel = layout.cashShopPanel;
  manager.goldShopPanel = layout.goldShopPanel;
  manager.energyShopPanel = layout.energyShopPanel;
  manager.weaponShopPanel = layout.weaponShopPanel;
  manager.weaponUpgradePanel = layout.weaponUpgradePanel;
  manager.missionSelectionPanel = layout.missionSelectionPanel;
  manager.dailyRewardPanel = layout.dailyRewardPanel;
  manager.spinWheelPanel = layout.spinWheelPanel;
  manager.levelSelectionPanel = layout.levelSelectionPanel;
  manager.megaPackPanel = layout.megaPackPanel;
  manager.character = layout.character;
}

}  // namespace

// The menu scene: the sound-effect player, the panels and their controllers. Each panel owner
// fills their panels through one builder call below.
void buildMainMenu(eng::Engine& engine) {
  addSoundEffectPlayer(engine);
  addFrameRateCap(engine, 60);
  const menu::MenuLayout layout = createLayout(engine);
  wirePanels(layout);

  menu::buildMainMenuPanels(engine, layout);
  menu::buildDailyRewardPanel(engine, layout);
  menu::buildSpinWheelPanel(engine, layout);
  menu::buildWeaponShopPanel(engine, layout);
  menu::buildWeaponUpgradePanel(engine, layout);
  menu::buildLevelSelectionPanel(engine, layout);
  menu::buildMissionSelectionPanel(engine, layout);
}

}  // namespace scenes
