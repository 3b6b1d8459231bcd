// Every button a player needs is on screen, big enough for a thumb and reachable by a tap at its
// centre, on each panel of the menu and the mission, at the window shapes the game supports.
#include <gtest/gtest.h>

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

// What is wrong with the shown buttons at this window shape, one line each.
std::vector<std::string> problems(const eng::Engine& engine, const Shape& shape) {
  std::vector<std::string> found;
  const float scale = shape.window.y / 720;
  for (const eng::UiElement& e : eng::layoutUi(engine, shape.window)) {
    const eng::Button* button = e.object->get<eng::Button>();
    if (!button || !button->tappable()) continue;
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
  // Shows each of the panels alone (hiding the others), then checks its buttons.
  void checkEach(const std::vector<std::string>& panels, const std::vector<std::string>& hidden) {
    for (const std::string& path : hidden) engine.findByPath(path)->setActive(false);
    for (const std::string& shown : panels) {
      for (const std::string& other : panels) engine.findByPath(other)->setActive(false);
      eng::Object* panel = engine.findByPath(shown);
      ASSERT_NE(panel, nullptr) << shown;
      panel->setActive(true);
      for (const Shape& shape : kShapes)
        for (const std::string& problem : problems(engine, shape)) ADD_FAILURE() << problem;
    }
  }
};

TEST_F(PanelReach, MenuPanels) {
  load(scenes::kMainMenu);
  checkEach({"Canvas/mainMenuPanel", "Canvas/firstTimePanel", "Canvas/settingPanel",
             "Canvas/quitPanel", "Canvas/weaponShopPanel", "Canvas/weaponUpgradePanel",
             "Canvas/missionSelectionPanel", "Canvas/dailyRewardPanel", "Canvas/spinWheelPanel",
             "Canvas/levelSelectionPanel", "Canvas/cashShopPanel", "Canvas/goldShopPanel",
             "Canvas/energyShopPanel", "Canvas/megaPackPanel"},
            {});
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
