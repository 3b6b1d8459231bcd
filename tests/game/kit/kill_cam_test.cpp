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
    engine.input().selectWeapon = inHand;
    frames(2);
    engine.input().selectWeapon = 0;
    gm.totalEnemies = 2;
    gm.enemyKilled = 1;
    enemy = &enemyAt({0, 0, 30}, 100);
    frames(1);
  }
  eng::Object& head() { return *enemy->object().child("Head"); }
  bool thrown() { return !enemy->sibling<eng::Rigidbody>()->isKinematic(); }
  // Real time in tenths of a second until the condition holds; false if it never did.
  bool realSecondsUntil(const std::function<bool()>& done, double limit) {
    for (double t = 0; t < limit; t += 0.1) {
      if (done()) return true;
      engine.runFrame(0.1);
    }
    return done();
  }
};

TEST(KillCam, TheSniperShotThatCompletesTheMissionIsCountedThenWatchedFromTheBullet) {
  LastKill s(6);
  s.engine.input().aim = true;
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
  ASSERT_TRUE(s.realSecondsUntil([&] { return !flight->once; }, 40));
  EXPECT_TRUE(s.thrown());
  EXPECT_EQ(s.gm.enemyKilled, 2);  // the bullet's kill is not counted again
  ASSERT_TRUE(s.realSecondsUntil([&] { return s.engine.time().timeScale() == 1; }, 150));
  // Then the completion's panel freezes the mission as usual.
  ASSERT_TRUE(s.realSecondsUntil([&] { return s.engine.time().timeScale() == 0; }, 3));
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
  eng::ObjectRef bullet = scenes::game::buildKillCamBullet(engine);
  auto& killCam = engine.createObject("Player").add<kit::KillCam>();
  killCam.bullet = bullet;
  eng::Object& target = engine.createObject("Target");
  target.transform().setPosition({0, 1, 20});
  EXPECT_TRUE(killCam.launch(target, {0, 1, 0}));
  EXPECT_FALSE(killCam.launch(target, {0, 1, 0}));
}

}  // namespace
