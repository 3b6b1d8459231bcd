#include <span>

#include "engine/engine.h"
#include "game/menu/main_menu_manager.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_widgets.h"
#include "scenes/scenes.h"
#include "scenes/shared_content.h"

namespace scenes {

namespace {

// A screen hides whatever panel it opened over (a shop over the weapon shop, say), so nothing
// half-seen beneath competes with it; a dialog's card sits on a dim that leaves what is under it
// readable but out of play.
constexpr eng::Color kScreen{0.078f, 0.094f, 0.122f, 1};
constexpr eng::Color kDialogDim{0, 0, 0, 0.85f};

// A full-screen panel, hidden until the menu start or a button shows it.
eng::ObjectRef addPanel(eng::Object& canvas, const char* name, eng::Color background = kScreen) {
  eng::Object& panel = menu::addPanel(canvas, name, background);
  panel.setActive(false);
  return panel;
}

using Manager = ::menu::MainMenuManager;

struct PanelField {
  const char* name;
  eng::ObjectRef Manager::*field;
  bool dialog = false;
};

// In draw order: each is drawn over the ones before it.
constexpr PanelField kPanelsUnderLoading[] = {
    {"mainMenuPanel", &Manager::mainMenuPanel},
    {"firstTimePanel", &Manager::firstTimePanel},
    {"settingPanel", &Manager::settingPanel},
    {"quitPanel", &Manager::quitPanel, true},
    {"weaponShopPanel", &Manager::weaponShopPanel},
    {"weaponUpgradePanel", &Manager::weaponUpgradePanel},
    {"missionSelectionPanel", &Manager::missionSelectionPanel},
    {"dailyRewardPanel", &Manager::dailyRewardPanel},
    {"spinWheelPanel", &Manager::spinWheelPanel},
    {"levelSelectionPanel", &Manager::levelSelectionPanel},
};
// The shops and the offer open over the others, the loading panel among them.
constexpr PanelField kPanelsOverLoading[] = {
    {"cashShopPanel", &Manager::cashShopPanel},
    {"goldShopPanel", &Manager::goldShopPanel},
    {"energyShopPanel", &Manager::energyShopPanel},
    {"megaPackPanel", &Manager::megaPackPanel, true},
};

// The panels go straight into the menu controller's fields: the controller is where they are
// kept, and every builder reaches them there.
menu::MenuLayout createLayout(eng::Engine& engine) {
  menu::MenuLayout layout;
  eng::Object& canvas = menu::addCanvas(engine, "Canvas");
  layout.canvas = canvas;
  eng::Object& controller = engine.createObject("MainMenuManager");
  layout.menuController = controller;
  Manager& manager = controller.add<Manager>();
  manager.character = engine.createObject("Character");
  for (const PanelField& panel : kPanelsUnderLoading)
    manager.*panel.field = addPanel(canvas, panel.name, panel.dialog ? kDialogDim : kScreen);
  layout.loadingPanel = addPanel(canvas, "loadingPanel");
  for (const PanelField& panel : kPanelsOverLoading)
    manager.*panel.field = addPanel(canvas, panel.name, panel.dialog ? kDialogDim : kScreen);
  return layout;
}

}  // namespace

// The menu scene: the sound-effect player, the panels and their controllers. Each panel owner
// fills their panels through one builder call below.
void buildMainMenu(eng::Engine& engine) {
  addSoundEffectPlayer(engine);
  addSaveNotice(engine);
  addFrameRateCap(engine, 60);
  addFrameRateCounter(engine);
  const menu::MenuLayout layout = createLayout(engine);

  menu::buildMainMenuPanels(engine, layout);
  menu::buildDailyRewardPanel(engine, layout);
  menu::buildSpinWheelPanel(engine, layout);
  menu::buildWeaponShopPanel(engine, layout);
  menu::buildWeaponUpgradePanel(engine, layout);
  menu::buildLevelSelectionPanel(engine, layout);
  menu::buildMissionSelectionPanel(engine, layout);
  menu::buildProfileNotice(engine, layout);

  // A dialog's dim covers everything under it, the balance bar included.
  eng::Object& canvas = *layout.canvas.get();
  auto overEverything = [&](std::span<const PanelField> panels) {
    for (const PanelField& panel : panels)
      if (eng::Object* dialog = (layout.menu().*panel.field).get(); dialog && panel.dialog) {
        dialog->setParent(nullptr);
        dialog->setParent(&canvas);
      }
  };
  overEverything(kPanelsUnderLoading);
  overEverything(kPanelsOverLoading);
}

}  // namespace scenes
