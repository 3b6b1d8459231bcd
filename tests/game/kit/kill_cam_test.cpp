#include "game/kit/kill_cam.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/kit/slow_motion.h"
#include "game/mission/bullet.h"
#include "kit_scene.h"
#include "scenes/game/kill_cam_rig.h"

namespace {

using kit_test::KitScene;

// One kill short of the target, an enemy of 100 hit points 30 units ahead.
struct LastKill : KitScene {
  mission::GameManager& gm = addGameManager();
  eng::ObjectRef bullet = scenes::game::buildKillCamBullet(engine);
  kit::Enemy* enemy = nullptr;

  explicit LastKill(int inHand) {
    loadout(1, 6);
    player().sibling<kit::KillCam>()->bullet = bullet;
    holdWeaponKey(inHand);
    frames(2);
    holdWeaponKey(0);
    gm.totalEnemies = 2;
    gm.enemyKilled = 1;
    enemy = &enemyAt({0, 0, 30}, 100);
    frames(1);
  }
  eng::Object& head() { return *enemy->object().child("Head"); }
  bool thrown() { return !enemy->sibling<eng::Rigidbody>()->isKinematic(); }
  // Runs frames until the condition holds; returns the real seconds that took, or -1.
  double realSecondsUntil(const std::function<bool()>& done, double limit, double step = 0.1) {
    for (double t = 0; t < limit; t += step) {
      if (done()) return t;
      engine.runFrame(step);
    }
    return -1;
  }
};

TEST(KillCam, TheSniperShotThatCompletesTheMissionIsCountedThenWatchedFromTheBullet) {
  LastKill s(6);
  s.held().aim = true;
  s.aimAt(s.head().transform().position());
  s.fireOnce();

  EXPECT_TRUE(s.enemy->dead());
  EXPECT_EQ(s.gm.enemyKilled, 2);
  EXPECT_TRUE(s.gm.isLevelComplete);  // the completion began with the counted kill
  ASSERT_TRUE(s.bullet->activeSelf());
  EXPECT_NEAR(eng::distance(s.bullet->transform().position(), s.head().transform().position()), 4,
              0.1f);
  EXPECT_FALSE(s.thrown());  // the bullet throws the body, not the shot
  s.frames(1);
  EXPECT_FLOAT_EQ(s.engine.time().timeScale(), 0.001f);
  EXPECT_FALSE(s.player().sibling<kit::SlowMotion>()->running());

  auto* flight = s.bullet->get<mission::Bullet>();
  ASSERT_GE(s.realSecondsUntil([&] { return !flight->once; }, 40), 0);
  EXPECT_TRUE(s.thrown());
  EXPECT_EQ(s.gm.enemyKilled, 2);  // the bullet's kill is not counted again
}

// A short cinematic, never a hang: the level-complete panel follows within five seconds of real
// time, at normal speed or frozen, with the weapon camera drawing again behind it.
TEST(KillCam, TheLevelCompletePanelFollowsTheDecidingKillWithinFiveSeconds) {
  for (bool headShot : {false, true}) {
    SCOPED_TRACE(headShot ? "a head shot, which also starts the kit's slow motion" : "a body shot");
    LastKill s(6);
    eng::Object& panel = s.engine.createObject("levelCompletePanel");
    panel.setActive(false);
    s.gm.levelCompletePanel = panel;
    if (headShot) s.enemy->object().transform().setPosition({0, 0.75f, 10});
    s.enemy->hitPoints = 10;
    s.held().aim = true;
    s.frames(1);
    s.aimAt((headShot ? s.head() : s.enemy->object()).transform().position());
    s.fireOnce();
    ASSERT_TRUE(s.bullet->activeSelf());

    double untilPanel = s.realSecondsUntil([&] { return panel.activeSelf(); }, 200, 1.0 / 60);
    EXPECT_GE(untilPanel, 0);
    EXPECT_LE(untilPanel, 5);
    EXPECT_FLOAT_EQ(s.engine.time().timeScale(), 0);
    EXPECT_TRUE(s.rig.weaponCamera->get<eng::Camera>()->enabled());
    EXPECT_EQ(s.engine.find("Bullet", true), nullptr);
    EXPECT_EQ(s.gm.enemyKilled, 2);
    EXPECT_EQ(s.engine.prefs().getInt(profile::keys::level(2)), 1);
  }
}

TEST(KillCam, OtherKillsThrowTheBodyAtOnce) {
  struct Case {
    const char* what;
    int inHand;
    int killedBefore;
  };
  const Case cases[] = {
      {"an assault kill completes the mission", 1, 1},
      {"a sniper kill that does not complete it", 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LastKill s(c.inHand);
    s.gm.enemyKilled = c.killedBefore;
    s.enemy->hitPoints = 10;
    s.aimAt(s.head().transform().position());
    s.fireOnce();
    EXPECT_TRUE(s.enemy->dead());
    EXPECT_FALSE(s.bullet->activeSelf());
    EXPECT_TRUE(s.thrown());
  }
}

TEST(KillCam, TheBulletFliesOnlyOnce) {
  eng::Engine engine;
  engine.createObject("GameManager").add<mission::GameManager>();  // aims the mission's bullet
  eng::ObjectRef bullet = scenes::game::buildKillCamBullet(engine);
  auto& killCam = engine.createObject("Player").add<kit::KillCam>();
  killCam.bullet = bullet;
  eng::Object& target = engine.createObject("Target");
  target.transform().setPosition({0, 1, 20});
  EXPECT_TRUE(killCam.launch(target, {0, 1, 0}));
  EXPECT_FALSE(killCam.launch(target, {0, 1, 0}));
}

}  // namespace
