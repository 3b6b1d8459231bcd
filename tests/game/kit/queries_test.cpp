/*
 * Checks which enemy the player's weapon would strike along the current view. An enemy straight
 * ahead is returned by address, while a view off to the side, a wall, a short range, a death or a
 * grenade in hand each give null. Blocks in the second test start from a fresh scene, so one
 * condition cannot hide another.
 */
#include "game/kit/queries.h"

#include <gtest/gtest.h>

#include "game/kit/kit_scene.h"

namespace {

using kit_test::KitScene;

// An enemy 12 units ahead, the view on its body, a rifle in hand.
struct EnemyAhead : KitScene {
  kit::Enemy& enemy = enemyAt({0, 0, 12});
  EnemyAhead() {
    loadout(1, 6);
    frames(2);
    aimAt(body());
  }
  eng::Vec3 body() { return enemy.object().transform().position(); }
};

TEST(Queries, TheEnemyInTheSightsIsTheOneAShotDownThemWouldStrike) {
  EnemyAhead s;
  EXPECT_EQ(kit::enemyInSights(s.player()), &s.enemy);
  s.aimAt(s.body() + eng::Vec3{6, 0, 0});  // beside it
  EXPECT_EQ(kit::enemyInSights(s.player()), nullptr);
}

TEST(Queries, NoEnemyIsInTheSightsBehindCoverBeyondRangeDeadOrWithAGrenadeInHand) {
  {
    EnemyAhead s;
    s.wall({0, 1, 6}, {4, 4, 0.5f});
    s.aimAt(s.body());
    EXPECT_EQ(kit::enemyInSights(s.player()), nullptr) << "behind a wall";
  }
  {
    EnemyAhead s;
    // The enemy stands 12 units ahead, so 8 falls short.
    s.weapons().inHand()->range = 8;
    EXPECT_EQ(kit::enemyInSights(s.player()), nullptr) << "beyond the weapon's range";
  }
  {
    EnemyAhead s;
    s.enemy.dieUncounted();
    EXPECT_EQ(kit::enemyInSights(s.player()), nullptr) << "dead";
  }
  {
    EnemyAhead s;
    s.weapons().draw(kit::PlayerWeapons::kGrenadePosition);
    s.aimAt(s.body());
    EXPECT_EQ(kit::enemyInSights(s.player()), nullptr) << "a grenade in hand";
  }
}

}  // namespace
