// The level-1 intro: shown from scene creation on level 1 only, ended by the skip button or by
// the 900th physics step.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/mission/cut_scene_manager.h"
#include "game/mission/game_play_controller.h"
#include "game/profile/keys.h"

namespace mission_test {
namespace {

// The controller picks the opening from the selected level when the scene is created; the manager
// sits on the CutScene object and counts physics steps only while that object is active. Both hold
// the same references, so a skip and the timeout can switch the same objects.
struct IntroScene : ::testing::Test {
  eng::Engine engine;

  static void build(eng::Engine& e) {
    eng::Object& crossHair = e.createObject("crossHair");
    eng::Object& gamePlay = e.createObject("GamePlay");
    eng::Object& environment = e.createObject("Environment-1");
    // Off to begin with, so that finding it on after a level-1 load shows that the load switched
    // it.
    environment.setActive(false);
    eng::Object& cutScene = e.createObject("CutScene");
    auto& manager = cutScene.add<mission::CutSceneManager>();
    manager.crossHair = crossHair;
    manager.cutScene = cutScene;
    manager.gamePlay = gamePlay;
    cutScene.setActive(false);
    auto& controller = e.createObject("GamePlayController").add<mission::GamePlayController>();
    controller.crossHair = crossHair;
    controller.cutScene = cutScene;
    controller.gamePlay = gamePlay;
    controller.environment = environment;
  }

  void load(int level) {
    // Stored before the load, because the scene reads the level while it is being created. No
    // frame runs here, so tests see the opening state before any step is counted.
    engine.prefs().setInt(profile::keys::SelectedLevelIndex, level);
    engine.scenes().add("Game", build);
    engine.scenes().load("Game");
    engine.applySceneLoad();
  }

  // The true makes find return switched-off objects too; without it a hidden one would come back
  // null and be dereferenced here.
  bool active(const char* name) { return engine.find(name, true)->activeSelf(); }
  mission::GamePlayController& controller() {
    return *engine.findComponent<mission::GamePlayController>();
  }
  mission::CutSceneManager& manager() { return *engine.findComponent<mission::CutSceneManager>(); }
  // One frame of exactly one physics step.
  void step() { engine.runFrame(eng::Time::kFixedStep); }
};

TEST_F(IntroScene, LevelOneOpensWithTheCutSceneAndNoCrosshair) {
  load(1);
  EXPECT_TRUE(active("CutScene"));
  EXPECT_TRUE(active("Environment-1"));
  EXPECT_FALSE(active("GamePlay"));
  EXPECT_FALSE(active("crossHair"));

  controller()._SkipButton();
  EXPECT_TRUE(active("GamePlay"));
  EXPECT_TRUE(active("crossHair"));
  EXPECT_FALSE(active("CutScene"));
}

TEST_F(IntroScene, OtherLevelsGoStraightToPlay) {
  load(2);
  EXPECT_TRUE(active("GamePlay"));
  EXPECT_FALSE(active("CutScene"));
  EXPECT_TRUE(active("crossHair"));       // as authored
  EXPECT_FALSE(active("Environment-1"));  // as authored
  for (int i = 0; i < 10; ++i) step();
  // The manager's object is off, so ten steps add nothing to its count.
  EXPECT_EQ(manager().time, 0);
}

TEST_F(IntroScene, TheNineHundredthStepEndsItOnce) {
  load(1);
  // One step short of the end: time counts physics steps and not seconds, so 899 changes nothing
  // and the next step ends the intro.
  for (int i = 0; i < 899; ++i) step();
  EXPECT_EQ(manager().time, 899);
  EXPECT_TRUE(active("CutScene"));
  EXPECT_FALSE(active("crossHair"));

  step();
  EXPECT_EQ(manager().time, 900);
  EXPECT_FALSE(active("CutScene"));
  EXPECT_TRUE(active("GamePlay"));
  EXPECT_TRUE(active("crossHair"));

  // Shown again, it only counts on: no second switch.
  engine.find("crossHair")->setActive(false);
  engine.find("CutScene", true)->setActive(true);
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(manager().time, 905);
  EXPECT_TRUE(active("CutScene"));
  EXPECT_FALSE(active("crossHair"));
}

}  // namespace
}  // namespace mission_test
