/*
 * Follows grenades from the stored stock through the throw and flight to the blast, then tests
 * blasts on their own. The fixture writes the stock to the prefs, and a throw, by held input or by
 * a direct call, takes from that same number, which the HUD text repeats. Blast tests start with
 * an empty stock and set off explosions at chosen points, so no throw affects their counts.
 */
#include <gtest/gtest.h>

#include "game/kit/effects.h"
#include "game/kit/explosion.h"
#include "game/kit/grenade_throw.h"
#include "kit_scene.h"

namespace {

using kit_test::KitScene;
namespace keys = profile::keys;

struct Grenades : KitScene {
  // Member initialisers run after the KitScene base is built and before the constructor body, so
  // the manager exists before the loadout and the first frame.
  mission::GameManager& gm = addGameManager();
  kit::GrenadeThrow& thrower = *player().sibling<kit::GrenadeThrow>();

  explicit Grenades(int stock) {
    loadout(1, 6);
    engine.prefs().setInt(keys::Grenade, stock);
    frames(1);
    gm.totalEnemies = 10;
  }
  int thrownInFlight() {
    int count = 0;
    // Each comparison adds 0 or 1. A grenade that has blown up is no longer among the roots.
    for (eng::Object* root : engine.roots()) count += root->name() == "ThrownGrenade";
    return count;
  }
};

TEST(GrenadeThrow, NoGrenadeInStockNoThrow) {
  Grenades s(0);
  EXPECT_FALSE(s.thrower.throwOne());
  s.held().grenade = true;
  s.frames(3);
  EXPECT_EQ(s.thrownInFlight(), 0);
  EXPECT_EQ(s.engine.prefs().getInt(keys::Grenade), 0);
}

TEST(GrenadeThrow, EachThrowTakesOneFromTheStoreAndRefreshesTheHud) {
  Grenades s(2);
  s.held().grenade = true;
  s.frames(1);
  EXPECT_EQ(s.engine.prefs().getInt(keys::Grenade), 1);
  EXPECT_EQ(s.gm.grenadeAmountText->text, "1");
  s.frames(2);  // held: the next throw waits for the interval
  EXPECT_EQ(s.thrownInFlight(), 1);
  // The input is still held, so once the interval has passed a second throw takes the stock from 1
  // to 0.
  s.frames(60);
  EXPECT_EQ(s.engine.prefs().getInt(keys::Grenade), 0);  // the last one stores 0
  EXPECT_EQ(s.gm.grenadeAmountText->text, "0");
  // Holding on with nothing left must not push the stored count below 0.
  s.frames(60);
  EXPECT_EQ(s.engine.prefs().getInt(keys::Grenade), 0);
  EXPECT_FALSE(s.thrower.throwOne());
}

TEST(GrenadeThrow, AThrownGrenadeFliesLandsAndBlowsUpWhereItLands) {
  Grenades s(1);
  kit::Enemy& target = s.enemyAt({0, 0, 9}, 100);
  s.aimAt({0, 0, 9});  // at its feet
  EXPECT_TRUE(s.thrower.throwOne());
  s.frames(30);
  ASSERT_EQ(s.thrownInFlight(), 1);
  eng::Object* grenade = s.engine.find("ThrownGrenade");
  EXPECT_GT(grenade->transform().position().z, 2);  // on its way
  s.frames(120);                                    // past the fuse

  EXPECT_EQ(s.thrownInFlight(), 0);
  EXPECT_TRUE(target.dead());
  EXPECT_EQ(s.gm.enemyKilled, 1);
}

TEST(Explosion, DamageFallsOffWithDistanceToNothingAtTheRadius) {
  kit::Blast blast{8, 400, 40};
  EXPECT_FLOAT_EQ(kit::blastDamageAt(blast, 0), 400);
  // The fall-off is linear: 400 * (1 - 2/8) = 300, and at 6 units 400 * (1 - 6/8) = 100. Beyond
  // the radius the result stops at 0 instead of going negative.
  EXPECT_FLOAT_EQ(kit::blastDamageAt(blast, 2), 300);
  EXPECT_FLOAT_EQ(kit::blastDamageAt(blast, 6), 100);
  EXPECT_FLOAT_EQ(kit::blastDamageAt(blast, 8), 0);
  EXPECT_FLOAT_EQ(kit::blastDamageAt(blast, 20), 0);
}

TEST(Explosion, KillsSeveralCountsEachOnceAndEarnsNoHeadShots) {
  Grenades s(0);
  eng::Vec3 centre{0, 0.2f, 5};
  kit::Enemy& a = s.enemyAt({1, 0, 5}, 100);
  kit::Enemy& b = s.enemyAt({-1.5f, 0, 5.5f}, 100);
  kit::Enemy& c = s.enemyAt({0, 0, 3}, 100);
  // Even the full 400 at the centre is less than 1000, so this one can only be wounded.
  kit::Enemy& tough = s.enemyAt({3, 0, 5}, 1000);
  // It stands 9 units from the centre, past the radius of 8.
  kit::Enemy& outOfReach = s.enemyAt({0, 0, 14}, 10);
  // Behind a wall, close by.
  eng::Object& wall = s.engine.createObject("Wall");
  wall.setLayer(kit::layers::kLevel);
  wall.transform().setPosition({-4, 1.5f, 5});
  wall.add<eng::BoxCollider>(eng::Vec3{0.5f, 3, 4});
  // At 5 units the open blast would deal about 150, far more than 10 hit points, so only the wall
  // can save it.
  kit::Enemy& shielded = s.enemyAt({-5, 0, 5}, 10);
  s.frames(1);

  // The result counts kills, not hits: the wounded enemy is left out.
  EXPECT_EQ(kit::explode(s.engine, centre, {8, 400, 40}), 3);
  EXPECT_TRUE(a.dead() && b.dead() && c.dead());
  EXPECT_FALSE(tough.dead());
  EXPECT_LT(tough.hitPoints, 1000);
  EXPECT_FALSE(outOfReach.dead());
  EXPECT_FALSE(shielded.dead());
  EXPECT_EQ(s.gm.enemyKilled, 3);
  EXPECT_EQ(s.gm.headShots, 0);  // all within a few units, none by a head shot

  // A second blast over the bodies counts nobody again.
  EXPECT_EQ(kit::explode(s.engine, centre, {8, 400, 40}), 0);
  EXPECT_EQ(s.gm.enemyKilled, 3);
}

// A blast's burn lies on what it went off over: the street, a roof 3 m up; a blast high in the
// air leaves none.
TEST(Explosion, TheScorchLiesOnWhatTheBlastWentOffOver) {
  struct Case {
    const char* where;
    eng::Vec3 centre;
    bool scorched;
    float scorchY;
  };
  const Case cases[] = {
      {"on the street", {0, 0.1f, 5}, true, 0.02f},
      {"on a roof", {0, 3.1f, 12}, true, 3.02f},
      {"in the air", {0, 6, 5}, false, 0},
  };
  for (const Case& c : cases) {
    // A new scene for each case keeps an earlier scorch from being found.
    Grenades s(0);
    // Centred at 1.5 and 3 high, the block has its top at 3, so a scorch 0.02 above it lies at
    // 3.02.
    s.wall({0, 1.5f, 12}, {4, 3, 4});
    s.frames(1);
    kit::effects::explosion(s.engine, c.centre);
    const eng::Object* scorch = s.engine.find("Scorch");
    ASSERT_EQ(scorch != nullptr, c.scorched) << c.where;
    if (scorch) {
      EXPECT_NEAR(scorch->transform().position().y, c.scorchY, 0.01f) << c.where;
    }
  }
}

}  // namespace
