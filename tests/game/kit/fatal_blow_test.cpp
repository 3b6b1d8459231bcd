/*
 * Deals fatal blows directly to enemies of 250 hit points and checks both the enemy and the
 * mission's counts afterwards. Each case in the table gets its own scene, so its counts start
 * afresh.
 */
#include "game/kit/fatal_blow.h"

#include <gtest/gtest.h>

#include "game/kit/hit_part.h"
#include "kit_scene.h"

namespace {

using kit_test::KitScene;

TEST(FatalBlow, EachBlowKillsThroughTheDamagePathAndThrowsTheBody) {
  struct Case {
    kit::Blow blow;
    float distance;
    int headShots;
  };
  const Case cases[] = {
      {kit::Blow::Body, 20, 0},
      {kit::Blow::Head, 5, 1},     // near enough for a head shot
      {kit::Blow::Head, 20, 0},    // too far for one
      {kit::Blow::Grenade, 5, 0},  // blasts never earn head shots
  };
  for (const Case& c : cases) {
    KitScene s;
    mission::GameManager& gm = s.addGameManager();
    s.loadout(1, 6);
    gm.totalEnemies = 5;
    s.frames(1);
    kit::Enemy& enemy = s.enemyAt({0, 0, 20}, 250);
    ASSERT_TRUE(kit::dealFatalBlow(s.player(), enemy, c.blow, c.distance));
    EXPECT_TRUE(enemy.dead());
    EXPECT_EQ(gm.enemyKilled, 1);
    EXPECT_EQ(gm.headShots, c.headShots) << static_cast<int>(c.blow) << " " << c.distance;
    // Once the body is no longer kinematic, physics moves it, and the blow can throw it.
    EXPECT_FALSE(enemy.sibling<eng::Rigidbody>()->isKinematic());
  }
}

TEST(FatalBlow, AnEnemyWithoutThePartIsLeftAlone) {
  KitScene s;
  s.loadout(1, 6);
  s.frames(1);
  kit::Enemy& enemy = s.enemyAt({0, 0, 20}, 250);
  // The child object stays and only its flag is cleared, so finding a part named Head is not
  // enough for the blow to land.
  enemy.object().child("Head")->get<kit::HitPart>()->head = false;  // no head part any more
  EXPECT_FALSE(kit::dealFatalBlow(s.player(), enemy, kit::Blow::Head, 20));
  EXPECT_FALSE(enemy.dead());
}

}  // namespace
