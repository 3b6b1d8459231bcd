// Every panel of every scene, every label filled as the game fills it, on the window sizes the
// game is checked at, in both languages: each label fits its box and each button is big enough
// to hit.
#include "render/text/fit_check.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/rect_transform.h"
#include "game/campaign/mission_selection_manager.h"
#include "game/mission/game_manager.h"
#include "game/mission/objective_table.h"
#include "game/options/running_settings.h"
#include "game/profile/keys.h"
#include "scenes/scenes.h"
#include "text_fixture.h"

namespace render::text {
namespace {

namespace keys = profile::keys;

const eng::Vec2 kWindows[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2560, 1080}};

// Switches on every object under every canvas, so that every panel, notice and prize shows.
void showEverything(eng::Object& object) {
  object.setActive(true);
  for (eng::Object* child : object.children()) showEverything(*child);
}

void showAllPanels(eng::Engine& engine) {
  for (eng::Component* canvas : engine.componentsOfType(eng::Canvas::kTypeName))
    showEverything(canvas->object());
}

struct FitCheck : ::testing::Test {
  eng::Engine engine;
  std::vector<std::string> reports;
  std::set<std::string> seen;  // each misfit once, with the first state it shows in

  FitCheck() {
    scenes::registerAll(engine.scenes());
    // The largest balances a player may hold, so the balance labels are at their widest.
    engine.prefs().setInt(keys::Cash, 2147483647);
    engine.prefs().setInt(keys::Gold, 2147483647);
    engine.prefs().setInt(keys::Energy, 2147483647);
    engine.prefs().setInt(keys::Grenade, 999);
    engine.prefs().setInt(keys::HealthKit, 999);
  }

  void load(const char* scene) {
    engine.scenes().load(scene);
    engine.applySceneLoad();
    engine.runFrame(1.0 / 60);
    showAllPanels(engine);
  }

  ~FitCheck() override { options::install({}, nullptr); }

  // In both languages: each label is checked in the text it shows.
  void check(const std::string& state) {
    for (game::Language language : {game::Language::English, game::Language::Chinese}) {
      options::Settings settings;
      settings.gameplay.language = language;
      options::install(settings, nullptr);
      for (eng::Vec2 window : kWindows) {
        for (const Misfit& m : findMisfits(engine, window, systemFonts())) {
          const std::string where = std::string(game::languageCode(language)) + " " +
                                    std::to_string(int(window.x)) + "x" +
                                    std::to_string(int(window.y)) + ": " + m.path + ": " + m.what;
          if (seen.insert(where).second) reports.push_back(where + " (" + state + ")");
        }
      }
    }
  }

  void expectNoReports() {
    std::string all;
    for (const std::string& r : reports) all += r + "\n";
    EXPECT_TRUE(reports.empty()) << reports.size() << " misfits:\n" << all;
  }
};

TEST_F(FitCheck, EveryMenuPanelAndEveryBriefing) {
  load(scenes::kMainMenu);
  check("menu");
  // The briefing's texts differ per level: each level's objectives, as the game writes them.
  auto* briefing = engine.findComponent<campaign::MissionSelectionManager>();
  ASSERT_NE(briefing, nullptr);
  for (int level = 1; level <= 30; ++level) {
    engine.prefs().setInt(keys::SelectedLevelIndex, level);
    briefing->object().setActive(false);
    briefing->object().setActive(true);
    check("briefing of level " + std::to_string(level));
  }
  expectNoReports();
}

TEST_F(FitCheck, EveryMissionPanelForEveryLevel) {
  engine.prefs().setInt(keys::SelectedLevelIndex, 1);
  load(scenes::kGame);
  mission::GameManager& manager = *mission::GameManager::Instance.get();
  check("mission");
  for (int level = 1; level <= 30; ++level) {
    engine.prefs().setInt(keys::SelectedLevelIndex, level);
    manager.InitMissions();
    const auto objectives = mission::levelObjectives(level);
    ASSERT_TRUE(objectives);
    manager.cashRewardText->text = std::to_string(objectives->cash);
    manager.goldRewardText->text = std::to_string(objectives->gold);
    check("mission of level " + std::to_string(level));
  }
  expectNoReports();
}

// The check itself: it must see a label that overflows, one shrunk past the size that reads and a
// button too small to hit, and pass what fits at a readable size.
TEST_F(FitCheck, ReportsWhatDoesNotFitOrRead) {
  struct Case {
    const char* what;
    eng::TextFit fit;
    int fontSize, minFontSize;
    eng::Vec2 box;
    float buttonHeight;
    std::vector<std::string> misfits;
  };
  const Case cases[] = {
      {"overflows, and a low button",
       eng::TextFit::Wrap,
       28,
       12,
       {100, 30},
       40,
       {"Canvas/Label", "Canvas/Button"}},
      {"shrunk to one line past the small size",
       eng::TextFit::ShrinkToLine,
       28,
       6,
       {168, 64},
       48,
       {"Canvas/Label"}},
      {"wrapped and shrunk, still readable", eng::TextFit::Shrink, 22, 18, {168, 64}, 48, {}},
      {"small on purpose, and fits", eng::TextFit::ShrinkToLine, 12, 12, {168, 20}, 48, {}},
  };
  eng::Object& canvas = engine.createObject("Canvas");
  canvas.add<eng::Canvas>();
  eng::Object& label = engine.createObject("Label", &canvas);
  eng::RectTransform& labelBox = label.add<eng::RectTransform>();
  eng::Text& text = label.add<eng::Text>();
  text.text = "FREE: WATCH A VIDEO";
  eng::Object& button = engine.createObject("Button", &canvas);
  eng::RectTransform& buttonBox = button.add<eng::RectTransform>();
  button.add<eng::Button>();
  for (const Case& c : cases) {
    labelBox.pin({0.5f, 0.5f}, {0, 0}, c.box);
    text.fit = c.fit;
    text.fontSize = c.fontSize;
    text.minFontSize = c.minFontSize;
    buttonBox.pin({0.5f, 0.5f}, {0, 200}, {100, c.buttonHeight});
    std::vector<std::string> paths;
    for (const Misfit& m : findMisfits(engine, {1280, 720}, systemFonts())) paths.push_back(m.path);
    EXPECT_EQ(paths, c.misfits) << c.what;
  }
}

}  // namespace
}  // namespace render::text
