// Every button a player needs is on screen, big enough for a thumb and reachable by a tap at its
// centre, on each panel of the menu and the mission, at the window shapes the game supports.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/profile/keys.h"
#include "scenes/scenes.h"

namespace {

struct Shape {
  const char* name;
  eng::Vec2 window;
};

constexpr Shape kShapes[] = {
    {"16:9", {1280, 720}}, {"16:10", {1440, 900}}, {"4:3", {1024, 768}}, {"21:9", {2520, 1080}}};
constexpr float kMinButtonHeight = 64;  // reference units of the 720-high frame

// What is wrong with the shown buttons at or under root (all when empty) at this window shape,
// one line each.
std::vector<std::string> problems(const eng::Engine& engine, const Shape& shape,
                                  const std::string& root = "") {
  std::vector<std::string> found;
  const float scale = shape.window.y / 720;
  for (const eng::UiElement& e : eng::layoutUi(engine, shape.window)) {
    const eng::Button* button = e.object->get<eng::Button>();
    if (!button || !button->tappable() || e.object->path().rfind(root, 0) != 0) continue;
    const std::string where = std::string(shape.name) + " " + e.object->path() + ": ";
    const eng::Rect& r = e.rect;
    if (r.x < -0.5f || r.y < -0.5f || r.x + r.width > shape.window.x + 0.5f ||
        r.y + r.height > shape.window.y + 0.5f)
      found.push_back(where + "off screen");
    if (r.height < kMinButtonHeight * scale - 0.01f) found.push_back(where + "under 64 high");
    if (eng::buttonAt(engine, shape.window, r.center()) != button)
      found.push_back(where + "a tap at its centre misses it");
  }
  return found;
}

struct PanelReach : ::testing::Test {
  eng::Engine engine;

  void load(const char* scene) {
    scenes::registerAll(engine.scenes());
    engine.scenes().load(scene);
    engine.applySceneLoad();
    engine.runFrame(1.0 / 60);
  }
  void checkShown(const std::string& root = "") {
    for (const Shape& shape : kShapes)
      for (const std::string& problem : problems(engine, shape, root)) ADD_FAILURE() << problem;
  }
  // Shows each of the panels alone (hiding the others), then checks its buttons.
  void checkEach(const std::vector<std::string>& panels, const std::vector<std::string>& hidden) {
    for (const std::string& path : hidden) engine.findByPath(path)->setActive(false);
    for (const std::string& shown : panels) {
      for (const std::string& other : panels) engine.findByPath(other)->setActive(false);
      eng::Object* panel = engine.findByPath(shown);
      ASSERT_NE(panel, nullptr) << shown;
      panel->setActive(true);
      checkShown();
    }
  }
  eng::Object& at(const std::string& path) {
    eng::Object* object = engine.findByPath(path);
    if (!object) throw std::runtime_error("no object at " + path);
    return *object;
  }
  void tapButton(const std::string& path) { at(path).get<eng::Button>()->press(); }
};

TEST_F(PanelReach, MenuPanels) {
  load(scenes::kMainMenu);
  checkEach({"Canvas/mainMenuPanel", "Canvas/firstTimePanel", "Canvas/settingPanel",
             "Canvas/weaponShopPanel", "Canvas/weaponUpgradePanel", "Canvas/missionSelectionPanel",
             "Canvas/dailyRewardPanel", "Canvas/spinWheelPanel", "Canvas/levelSelectionPanel",
             "Canvas/cashShopPanel", "Canvas/goldShopPanel", "Canvas/energyShopPanel"},
            {});
}

// A dialog's dim covers the whole menu, the balance bar included: only its own buttons take taps.
TEST_F(PanelReach, MenuDialogsCoverTheBalanceBar) {
  load(scenes::kMainMenu);
  at("Canvas/firstTimePanel").setActive(false);
  for (const char* dialog : {"Canvas/quitPanel", "Canvas/megaPackPanel"}) {
    SCOPED_TRACE(dialog);
    at(dialog).setActive(true);
    checkShown(dialog);
    for (const Shape& shape : kShapes) {
      const eng::Rect plus = *eng::layoutRect(at("Canvas/BalanceBar/CashPlusButton"), shape.window);
      EXPECT_EQ(eng::buttonAt(engine, shape.window, plus.center()), nullptr) << shape.name;
    }
    at(dialog).setActive(false);
  }
}

// The states a panel reaches by its own buttons: the weapon shop's other tabs, the level list's
// locked page, the spin wheel's prize, a loan offer over the briefing. An overlay covers the
// buttons under it on purpose, so only its own buttons (and the page buttons beside a locked
// page) are checked there.
TEST_F(PanelReach, MenuPanelsInTheirOtherStates) {
  load(scenes::kMainMenu);
  for (const char* panel : {"Canvas/firstTimePanel", "Canvas/mainMenuPanel"})
    at(panel).setActive(false);
  at("Canvas/weaponShopPanel").setActive(true);
  for (const char* tab : {"SniperTab", "ElitePackageTab"}) {
    tapButton(std::string("Canvas/weaponShopPanel/") + tab);
    SCOPED_TRACE(tab);
    checkShown();
  }
  at("Canvas/weaponShopPanel").setActive(false);

  at("Canvas/levelSelectionPanel").setActive(true);
  tapButton("Canvas/levelSelectionPanel/NextButton");
  SCOPED_TRACE("level page 2");
  checkShown("Canvas/levelSelectionPanel/PreviousButton");
  checkShown("Canvas/levelSelectionPanel/NextButton");
  checkShown("Canvas/levelSelectionPanel/BackButton");
  at("Canvas/levelSelectionPanel").setActive(false);

  at("Canvas/spinWheelPanel").setActive(true);
  at("Canvas/spinWheelPanel/RewardPanel").setActive(true);
  SCOPED_TRACE("spin prize");
  checkShown("Canvas/spinWheelPanel/RewardPanel");
  at("Canvas/spinWheelPanel").setActive(false);

  at("Canvas/missionSelectionPanel").setActive(true);
  at("Canvas/missionSelectionPanel/AssualtPromotionPanel").setActive(true);
  SCOPED_TRACE("loan offer");
  checkShown("Canvas/missionSelectionPanel/AssualtPromotionPanel");
  at("Canvas/missionSelectionPanel").setActive(false);

  at("Canvas/ProfileNotice/NoticePanel").setActive(true);
  SCOPED_TRACE("profile notice");
  checkShown("Canvas/ProfileNotice");
}

// The options screen over the menu and over the pause panel: each tab, and the bindings tab's
// conflict question.
TEST_F(PanelReach, OptionsScreenTabs) {
  for (const char* scene : {scenes::kMainMenu, scenes::kGame}) {
    load(scene);
    at("Canvas/optionsPanel").setActive(true);
    for (const char* tab :
         {"ControlsTab", "BindingsTab", "DisplayTab", "AudioTab", "GameplayTab", "TouchTab"}) {
      tapButton(std::string("Canvas/optionsPanel/") + tab + "Button");
      ASSERT_TRUE(at(std::string("Canvas/optionsPanel/") + tab).activeInHierarchy()) << tab;
      SCOPED_TRACE(std::string(scene) + " " + tab);
      checkShown("Canvas/optionsPanel");
    }
    at("Canvas/optionsPanel/ConflictPanel").setActive(true);
    SCOPED_TRACE("conflict");
    checkShown("Canvas/optionsPanel/ConflictPanel");
  }
}

TEST_F(PanelReach, MissionPanelsAndHud) {
  engine.prefs().setInt(profile::keys::SelectedLevelIndex, 2);
  load(scenes::kGame);
  checkEach(
      {"Canvas/uiCanvas", "Canvas/pausePanel", "Canvas/levelCompletePanel", "Canvas/levelFailPanel",
       "Canvas/assualtPromotionPanel", "Canvas/sniperPromotionPanel", "Canvas/VideoHealtPlane"},
      {});
}

TEST_F(PanelReach, IntroCutSceneSkip) {
  engine.prefs().setInt(profile::keys::SelectedLevelIndex, 1);
  load(scenes::kGame);
  for (const Shape& shape : kShapes)
    for (const std::string& problem : problems(engine, shape)) ADD_FAILURE() << problem;
}

}  // namespace
