#include "game/kit/head_shot.h"

#include <gtest/gtest.h>

#include "game/kit/hit_part.h"
#include "game/kit/player_hit.h"
#include "game/kit/slow_motion.h"
#include "kit_scene.h"

namespace {

using kit_test::KitScene;

TEST(HeadShotRule, AHeadHitThatLeavesTheEnemyDeadFromCloserThanFifteenUnits) {
  struct Case {
    const char* what;
    bool head, counted, explosion;
    float enemyHitPoints, distance;
    bool expected;
  };
  const Case cases[] = {
      {"head, dead, close", true, false, false, 0, 3, true},
      {"just inside the distance", true, false, false, -20, 14.99f, true},
      {"at the distance", true, false, false, -20, 15, false},
      {"body", false, false, false, -20, 3, false},
      {"enemy still alive", true, false, false, 1, 3, false},
      {"head already counted", true, true, false, -20, 3, false},
      {"blast", true, false, true, -20, 3, false},
  };
  eng::Engine engine;
  eng::Object& object = engine.createObject("enemy");
  auto& enemy = object.add<kit::Enemy>();
  auto& part = object.add<kit::HitPart>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    part.head = c.head;
    part.headShotCounted = c.counted;
    enemy.hitPoints = c.enemyHitPoints;
    EXPECT_EQ(kit::isHeadShotKill(part, enemy, {10, c.distance, c.explosion}), c.expected);
  }
}

// The player with an MP5 (30 a hit, a head takes double) against enemies of 50 hit points.
struct Shooting : KitScene {
  mission::GameManager& gm = addGameManager();
  Shooting() {
    loadout(1, 6);
    player().sibling<kit::SlowMotion>()->chance = 0;
    frames(1);
    gm.totalEnemies = 5;  // room for several kills without completing
  }
  // The enemy's head, on its shoulders or, once it is a ragdoll, wherever it has fallen.
  eng::Vec3 headOf(kit::Enemy& e) {
    for (eng::Component* c : engine.componentsOfType(kit::HitPart::kTypeName)) {
      auto* part = static_cast<kit::HitPart*>(c);
      if (part->head && part->enemy() == &e) return part->object().transform().position();
    }
    ADD_FAILURE() << "no head";
    return {};
  }
  eng::Vec3 bodyOf(kit::Enemy& e) { return e.object().transform().position(); }
};

TEST(HeadShots, AKillingHeadShotFromCloseCountsOnceForItsHead) {
  Shooting s;
  kit::Enemy& enemy = s.enemyAt({0, 0, 8}, 50);
  s.aimAt(s.headOf(enemy));
  s.fireOnce();
  EXPECT_TRUE(enemy.dead());
  EXPECT_EQ(s.gm.enemyKilled, 1);
  EXPECT_EQ(s.gm.headShots, 1);
  EXPECT_TRUE(s.gm.headShotText->activeSelf());
  // The same head again: still dead, but it has earned its head shot.
  s.gm.headShotText->setActive(false);
  s.frames(10);
  float before = enemy.hitPoints;
  s.aimAt(s.headOf(enemy));
  s.fireOnce();
  EXPECT_FLOAT_EQ(enemy.hitPoints, before - 60);  // the thrown body's head was hit again
  EXPECT_EQ(s.gm.headShots, 1);
  EXPECT_EQ(s.gm.enemyKilled, 1);
  EXPECT_FALSE(s.gm.headShotText->activeSelf());
}

TEST(HeadShots, FarHeadShotsBodyKillsAndWoundsAreNoHeadShots) {
  Shooting s;
  kit::Enemy& far = s.enemyAt({0, 0, 20}, 50);
  s.aimAt(s.headOf(far));
  s.fireOnce();
  EXPECT_TRUE(far.dead());
  EXPECT_EQ(s.gm.headShots, 0);

  kit::Enemy& body = s.enemyAt({5, 0, 6}, 30);
  s.frames(10);
  s.aimAt(s.bodyOf(body));
  s.fireOnce();
  EXPECT_TRUE(body.dead());

  kit::Enemy& tough = s.enemyAt({-5, 0, 6}, 500);
  s.frames(10);
  s.aimAt(s.bodyOf(tough));
  s.fireOnce();
  EXPECT_FALSE(tough.dead());
  EXPECT_FLOAT_EQ(tough.hitPoints, 470);
  EXPECT_EQ(s.gm.headShots, 0);
  EXPECT_EQ(s.gm.enemyKilled, 2);
}

// A shot to the head kills however many hit points the soldier has, near or far; only the near
// one is a head shot.
TEST(HeadShots, AShotToTheHeadKillsHoweverToughTheSoldier) {
  Shooting s;
  kit::Enemy& near = s.enemyAt({-5, 0, 6}, 5000);
  s.frames(10);
  s.aimAt(s.headOf(near));
  s.fireOnce();
  EXPECT_TRUE(near.dead());
  EXPECT_EQ(s.gm.headShots, 1);
  kit::Enemy& far = s.enemyAt({0, 0, 30}, 5000);
  s.frames(10);
  s.aimAt(s.headOf(far));
  s.fireOnce();
  EXPECT_TRUE(far.dead());
  EXPECT_EQ(s.gm.headShots, 1);
  EXPECT_EQ(s.gm.enemyKilled, 2);
}

// Sees, at the head-shot notice, what the mission had counted by then.
class NoticeWitness : public eng::Behaviour<NoticeWitness> {
 public:
  static constexpr std::string_view kTypeName = "NoticeWitness";
  int killsWhenShown = -1;
  float timeScaleWhenShown = -1;
  void onEnable() override {
    killsWhenShown = mission::GameManager::Instance->enemyKilled;
    timeScaleWhenShown = engine().time().timeScale();
  }
};

TEST(HeadShots, TheKillIsCountedBeforeTheHeadShotAndTheDecidingKillForcesSlowMotion) {
  Shooting s;
  auto& witness = s.gm.headShotText->add<NoticeWitness>();
  s.gm.totalEnemies = 1;  // this kill completes the mission
  kit::Enemy& enemy = s.enemyAt({0, 0, 8}, 50);
  s.aimAt(s.headOf(enemy));
  s.fireOnce();
  EXPECT_EQ(witness.killsWhenShown, 1);
  EXPECT_TRUE(s.gm.activateBulletTime);
  // Chance is off, yet the deciding kill slowed the game before the notice showed.
  EXPECT_LT(witness.timeScaleWhenShown, 1);
  EXPECT_EQ(s.gm.headShots, 1);
}

TEST(HeadShots, TheKitRunsWithoutAMission) {
  KitScene s;
  s.loadout(1, 6);
  s.frames(1);
  kit::Enemy& enemy = s.enemyAt({0, 0, 8}, 50);
  s.aimAt(enemy.object().child("Head")->transform().position());
  s.fireOnce();
  EXPECT_TRUE(enemy.dead());
}

}  // namespace
