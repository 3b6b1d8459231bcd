// The real mission scene: the controller wired to the level content and the interface, the
// level-1 intro, and a mission played through its buttons back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "game/kit/player.h"
#include "game/mission/game_manager.h"
#include "game/profile/keys.h"
#include "scenes/scenes.h"

namespace mission_test {
namespace {

namespace keys = profile::keys;

// Runs the registered scenes rather than hand-built objects, so object paths and button bindings
// are tested along with the controller.
struct GameScene : ::testing::Test {
  eng::Engine engine;

  void start(int level) {
    scenes::registerAll(engine.scenes());
    // The level must be stored before the scene is created from it. The frame at the end lets the
    // new scene's objects run once before anything is checked.
    engine.prefs().setInt(keys::SelectedLevelIndex, level);
    engine.scenes().load(scenes::kGame);
    engine.applySceneLoad();
    engine.runFrame(1.0 / 60);
  }

  mission::GameManager& gm() { return *mission::GameManager::Instance.get(); }
  // A missing object counts as not shown, and so does one whose parent is switched off, even when
  // its own flag is on.
  bool shown(const char* path) {
    eng::Object* o = engine.findByPath(path);
    return o && o->activeInHierarchy();
  }
  // Goes through the button's own bindings instead of calling the controller. A failed ASSERT
  // returns from this helper only; the calling test goes on.
  void press(const char* path) {
    eng::Object* o = engine.findByPath(path);
    ASSERT_NE(o, nullptr) << path;
    o->get<eng::Button>()->press();
  }
  void run(double seconds) {
    // The 1e-9 absorbs rounding in the summed steps, which could otherwise add a frame: run(0.2)
    // is four frames of 0.05.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.runFrame(0.05);
  }
};

TEST_F(GameScene, ControllerIsWiredToTheLevelContentAndTheInterface) {
  start(2);
  mission::GameManager& m = gm();
  ASSERT_TRUE(m.player);
  EXPECT_EQ(m.environments.size(), 7u);
  EXPECT_EQ(m.playerSpawnPoints.size(), 30u);
  EXPECT_EQ(m.enemySpawners.size(), 30u);
  EXPECT_EQ(m.skyboxMaterials.size(), 3u);
  EXPECT_EQ(m.scopeSprites.size(), 5u);
  for (const eng::ObjectRef* panel :
       {&m.uiCanvas, &m.gamePlayPanel, &m.pausePanel, &m.levelCompletePanel, &m.levelFailPanel,
        &m.loadingPanel, &m.assualtPromotionPanel, &m.sniperPromotionPanel, &m.star_1, &m.star_2,
        &m.star_3, &m.headShotText, &m.VideoHealtPlane})
    EXPECT_TRUE(*panel);
  EXPECT_TRUE(m.enemyKilledText && m.healthKitAmountText && m.grenadeAmountText &&
              m.firstObjectiveText && m.secondObjectiveText && m.thirdObjectiveText &&
              m.cashRewardText && m.goldRewardText && m.healthFillImage && m.scopeImage &&
              m.scopeSprite);

  // Level 2: environment 0, its start point and spawner, fog at the scene's density.
  EXPECT_TRUE(m.environments[0]->activeSelf());
  for (size_t e = 1; e < m.environments.size(); ++e) EXPECT_FALSE(m.environments[e]->activeSelf());
  // Spawners and start points are indexed from 0, so level 2 uses number 1 of each. Environments
  // do not follow the level number: level 2 has environment 0, while level 1 has environment 1.
  EXPECT_TRUE(m.enemySpawners[1]->activeSelf());
  EXPECT_EQ(m.player->object().transform().position(),
            m.playerSpawnPoints[1]->transform().position());
  EXPECT_TRUE(engine.render().fog);
  EXPECT_EQ(engine.render().fogColor.toHex(), "#1C1A17FF");
  EXPECT_FLOAT_EQ(engine.render().fogDensity, 0.01f);
  EXPECT_EQ(engine.render().skybox, m.skyboxMaterials[0]);
  EXPECT_EQ(m.enemyKilledText->text, "0/2");
  EXPECT_EQ(m.secondObjectiveText->text, "Over 60% HP");
  EXPECT_FALSE(m.star_1->activeSelf());
  EXPECT_FALSE(shown("CutScene"));
}

TEST_F(GameScene, LevelOneOpensWithTheIntroUntilSkipped) {
  start(1);
  EXPECT_TRUE(shown("CutScene"));
  EXPECT_FALSE(gm().scopes[0]->activeSelf());  // the crosshair
  EXPECT_FALSE(gm().player->object().activeSelf());
  EXPECT_TRUE(gm().environments[1]->activeSelf());
  run(2);  // the level's enemies are in while the intro plays

  press("CutScene/CutSceneCanvas/SkipButton");
  EXPECT_FALSE(shown("CutScene"));
  EXPECT_TRUE(gm().scopes[0]->activeSelf());
  EXPECT_TRUE(gm().player->object().activeSelf());
  run(1);
  EXPECT_LT(gm().remainingTime, 100);
}

// Video health is offered during play, from the pause panel, and not on the failure panel, where
// the mission is already lost.
TEST_F(GameScene, VideoHealthIsOfferedOnThePausePanelAndNotOnTheFailurePanel) {
  start(2);
  // Counts the bindings to the offer's two handlers on buttons under a path. rfind from position 0
  // is a starts-with test, and the trailing slash in the argument keeps out siblings with longer
  // names.
  auto offers = [&](const char* panelPath) {
    int found = 0;
    for (eng::Component* c : engine.componentsOfType(eng::Button::kTypeName)) {
      if (c->object().path().rfind(panelPath, 0) != 0) continue;
      for (const eng::ButtonBinding& b : static_cast<eng::Button*>(c)->onClick)
        found += b.handler == "_onVideoHelatPlane" || b.handler == "_videoHelatButton";
    }
    return found;
  };
  EXPECT_EQ(offers("Canvas/levelFailPanel/"), 0);
  EXPECT_EQ(offers("Canvas/pausePanel/"), 1);

  gm().player->hitPoints = 30;
  press("Canvas/uiCanvas/gamePlayPanel/PauseButton");
  press("Canvas/pausePanel/VideoHealthButton");
  EXPECT_TRUE(shown("Canvas/VideoHealtPlane"));
  press("Canvas/VideoHealtPlane/WatchButton");
  // Plays the host's part in answering the video request. The message is only queued here and is
  // handled in the next frame, which works although the game is frozen.
  engine.hostMessages().post({"AndroidObj", "AdSuccessCallBack", "0"});
  engine.runFrame(1.0 / 60);
  EXPECT_FLOAT_EQ(gm().player->hitPoints, 100);
  EXPECT_FALSE(shown("Canvas/VideoHealtPlane"));
  // The reply closes the offer alone: the pause panel stays up and the game stays frozen.
  EXPECT_TRUE(shown("Canvas/pausePanel"));
  EXPECT_EQ(engine.time().timeScale(), 0);
}

TEST_F(GameScene, LevelThreeFogsDenserAndAMissionPlaysThroughItsButtons) {
  start(3);
  EXPECT_FLOAT_EQ(engine.render().fogDensity, 0.02f);

  press("Canvas/uiCanvas/gamePlayPanel/PauseButton");
  EXPECT_TRUE(shown("Canvas/pausePanel"));
  EXPECT_EQ(engine.time().timeScale(), 0);
  press("Canvas/pausePanel/ResumeButton");
  EXPECT_TRUE(shown("Canvas/uiCanvas/gamePlayPanel"));
  EXPECT_EQ(engine.time().timeScale(), 1);

  gm().ShowHeadShotText();
  EXPECT_TRUE(shown("Canvas/uiCanvas/gamePlayPanel/headShotText"));
  // The notice takes itself down: nothing else here hides it, and 1.1 seconds must be enough.
  run(1.1);
  EXPECT_FALSE(shown("Canvas/uiCanvas/gamePlayPanel/headShotText"));

  // Kills are reported directly, without a fight; two of them complete level 3. The 2.1 seconds
  // then give the panel time to come up.
  gm().OnEnemyKilled();
  gm().OnEnemyKilled();
  run(2.1);
  EXPECT_TRUE(shown("Canvas/levelCompletePanel"));
  EXPECT_TRUE(shown("Canvas/levelCompletePanel/StarFilled-1"));
  // Completing level 3 sets the key of level 4, the next one.
  EXPECT_EQ(engine.prefs().getInt(keys::level(4)), 1);

  press("Canvas/levelCompletePanel/NextButton");
  EXPECT_TRUE(shown("Canvas/loadingPanel"));
  // Four frames, enough for the requested menu scene to replace the mission and for its controller
  // to go.
  run(0.2);
  EXPECT_EQ(engine.scenes().activeName(), scenes::kMainMenu);
  EXPECT_FALSE(mission::GameManager::Instance);
}

}  // namespace
}  // namespace mission_test
