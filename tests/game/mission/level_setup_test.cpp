// The mission start: timer, environment, fog, skybox, start point, spawner, kill target, HUD and
// the start event; the single controller; the mission timer.
#include <optional>
#include <string>
#include <vector>

#include "mission_fixture.h"

namespace mission_test {
namespace {

// What one level is expected to set up. The level counts from 1, while environment is an index
// from 0 into the controller's seven environments.
struct LevelCase {
  int level;
  float timeLimit;
  int environment;
  std::string skybox;
  bool fog;
  std::optional<std::string> fogColor;  // none: the scene's colour stays
  float fogDensity;
};
void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class LevelSetupTest : public MissionFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelSetupTest, AppliesTheLevelsRow) {
  const LevelCase& c = GetParam();
  startMission(c.level);

  EXPECT_FLOAT_EQ(gm().totalTime, c.timeLimit);
  // startMission has already run one frame of 1/60 s, so the clock may be about 0.017 s short of
  // the limit; the tolerance covers that.
  EXPECT_NEAR(gm().remainingTime, c.timeLimit, 0.05f);
  EXPECT_EQ(gm().currentLevel, c.level);
  // The whole list is walked, so a second environment left showing fails just as the right one
  // staying hidden does.
  for (int e = 0; e < 7; ++e) EXPECT_EQ(shown(gm().environments[e]), e == c.environment) << e;
  EXPECT_EQ(engine.render().skybox, c.skybox);
  EXPECT_EQ(engine.render().fog, c.fog);
  EXPECT_EQ(engine.render().fogColor.toHex(), c.fogColor.value_or(kAuthoredFogColor.toHex()));
  EXPECT_FLOAT_EQ(engine.render().fogDensity, c.fogDensity);

  // The level's own start point and spawner; the player keeps the scene's orientation.
  const eng::Vec3 start = gm().playerSpawnPoints[c.level - 1]->transform().position();
  // Levels count from 1 and the list from 0: level 3 uses entry 2, which the fixture puts at x 20,
  // z 5.
  EXPECT_EQ(player().object().transform().position(), start);
  // The fixture gives its start points no rotation, so copying theirs would turn the 45 degree
  // heading into 0.
  EXPECT_EQ(player().object().transform().eulerAngles(), kPlayerFacing);
  for (int s = 0; s < 30; ++s) EXPECT_EQ(shown(gm().enemySpawners[s]), s == c.level - 1) << s;

  EXPECT_EQ(gm().totalEnemies, 2);
  EXPECT_EQ(text(gm().enemyKilledText), "0/2");
}

// Level 29 looks like level 27 and has level 30's time limit.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelSetupTest,
    ::testing::Values(LevelCase{1, 100, 1, "Sky-1", true, "#585858FF", kAuthoredFogDensity},
                      LevelCase{3, 180, 2, "Sky-2", true, "#FFFFFFFF", 0.02f},
                      LevelCase{7, 420, 6, "Sky-0", false, std::nullopt, kAuthoredFogDensity},
                      LevelCase{10, 480, 2, "Sky-2", true, "#FFFFFFFF", 0.02f},
                      LevelCase{27, 660, 5, "Sky-0", true, "#41606CFF", kAuthoredFogDensity},
                      LevelCase{29, 700, 5, "Sky-0", true, "#41606CFF", kAuthoredFogDensity},
                      LevelCase{30, 700, 6, "Sky-0", false, std::nullopt, kAuthoredFogDensity}));

// 0 and 31 sit just outside the 30 levels. Both passes share one engine, so the second also relies
// on the reload putting the authored values back.
TEST_F(MissionFixture, LevelOutsideTheCampaignChangesNothingButTheKillTarget) {
  for (int level : {0, 31}) {
    startMission(level);
    EXPECT_FLOAT_EQ(gm().totalTime, kAuthoredTotalTime);
    EXPECT_NEAR(gm().remainingTime, kAuthoredTotalTime, 0.05f);
    EXPECT_EQ(gm().totalEnemies, 2);
    EXPECT_EQ(gm().currentLevel, level);
    for (const eng::ObjectRef& e : gm().environments) EXPECT_FALSE(shown(e));
    for (const eng::ObjectRef& s : gm().enemySpawners) EXPECT_FALSE(shown(s));
    // With no start point applied, the player stays at the origin, where the fixture creates it.
    EXPECT_EQ(player().object().transform().position(), eng::Vec3{});
    EXPECT_TRUE(engine.render().fog);
    EXPECT_EQ(engine.render().fogColor, kAuthoredFogColor);
    EXPECT_EQ(engine.render().skybox, "Sky-authored");
    EXPECT_EQ(text(gm().firstObjectiveText), "Mission Complete");
    EXPECT_EQ(text(gm().secondObjectiveText), "authored");
    EXPECT_EQ(text(gm().thirdObjectiveText), "authored");
    // takeNew hands over the events since its last call, so the second pass sees just its own
    // start event.
    EXPECT_EQ(engine.analytics().takeNew(),
              std::vector<std::string>{version() + "_LevelStart_" + std::to_string(level)});
  }
}

TEST_F(MissionFixture, StartFillsObjectivesAndHudAndReportsTheStart) {
  engine.prefs().setInt(keys::HealthKit, 4);
  engine.prefs().setInt(keys::Grenade, 6);
  startMission(3);
  EXPECT_EQ(text(gm().firstObjectiveText), "Mission Complete");
  EXPECT_EQ(text(gm().secondObjectiveText), "Target Time: 3:30");
  EXPECT_EQ(text(gm().thirdObjectiveText), "4 HeadShots");
  EXPECT_EQ(text(gm().enemyKilledText), "0/2");
  EXPECT_EQ(text(gm().healthKitAmountText), "4");
  EXPECT_EQ(text(gm().grenadeAmountText), "6");
  EXPECT_EQ(engine.analytics().takeNew(), std::vector<std::string>{version() + "_LevelStart_3"});
}

TEST_F(MissionFixture, TimerRunsOnGameTimeAndStaysJustBelowZero) {
  startMission(1);
  const float atStart = gm().remainingTime;
  run(1);
  EXPECT_NEAR(gm().remainingTime, atStart - 1, 0.01f);

  // Real time still passes in run, but at scale 0 no game time does, so the clock must hold its
  // value.
  engine.time().setTimeScale(0);
  run(1);
  EXPECT_NEAR(gm().remainingTime, atStart - 1, 0.01f);
  engine.time().setTimeScale(1);

  gm().remainingTime = 0.05f;
  // The first 0.1 s frame takes 0.05 to about -0.05; the second finds the clock below zero and
  // leaves it there.
  run(0.2);
  const float overTime = gm().remainingTime;
  EXPECT_LT(overTime, 0);
  EXPECT_GT(overTime, -0.2f);
  run(1);
  EXPECT_FLOAT_EQ(gm().remainingTime, overTime);
  // Running out of time does not end the mission; the star tests show that it costs rating
  // instead.
  EXPECT_FALSE(gm().isLevelFail);
  EXPECT_FALSE(gm().isLevelComplete);
}

TEST_F(MissionFixture, TimerStandsStillWhilePausedCompletedOrFailed) {
  for (bool mission::GameManager::*flag :
       {&mission::GameManager::isLevelPause, &mission::GameManager::isLevelComplete,
        &mission::GameManager::isLevelFail}) {
    // Loading the scene again gives a new controller with its flags clear, so one flag is tested
    // at a time.
    startMission(2);
    gm().*flag = true;
    const float before = gm().remainingTime;
    run(1);
    EXPECT_FLOAT_EQ(gm().remainingTime, before);
  }
}

TEST_F(MissionFixture, SecondControllerInTheSceneRemovesItsOwnObject) {
  engine.scenes().add("TwoControllers", [](eng::Engine& e) {
    buildMissionScene(e);
    e.createObject("SecondGameManager").add<mission::GameManager>();
  });
  // startMission loads "Game", so the steps for this test's own scene are spelled out here.
  engine.prefs().setInt(keys::SelectedLevelIndex, 1);
  engine.scenes().load("TwoControllers");
  engine.applySceneLoad();
  frame();
  ASSERT_NE(engine.find("GameManager"), nullptr);
  EXPECT_EQ(&gm().object(), engine.find("GameManager"));
  EXPECT_EQ(engine.find("SecondGameManager"), nullptr);
  EXPECT_EQ(engine.componentsOfType("GameManager").size(), 1u);
}

}  // namespace
}  // namespace mission_test
