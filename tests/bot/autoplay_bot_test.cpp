#include "bot/autoplay_bot.h"

#include <gtest/gtest.h>

#include "game/controls/player_actions.h"
#include "game/kit/enemy.h"
#include "game/kit/kit_scene.h"
#include "game/kit/player_weapons.h"
#include "game/kit/weapon.h"

namespace {

using kit_test::KitScene;

struct Watching : KitScene {
  bot::AutoplayBot bot{engine, 1.0 / 60, 7};
  Watching() {
    loadout(1, 6);
    frames(2);
  }
  // One frame of the bot's looking, its hands kept off the controls.
  bool knows(const kit::Enemy& enemy) {
    controls::Actions ignored;
    bot.drive(ignored);
    for (const auto& m : bot.memory())
      if (m.enemy.get() == &enemy) return true;
    return false;
  }
};

// The bot knows of an enemy only once its camera shows him with nothing in the line: not behind
// a wall, not behind its back, not beyond the fog; in front of it in the open, at once.
TEST(AutoplayBot, KnowsOnlyTheEnemiesItsCameraShows) {
  struct Case {
    const char* what;
    eng::Vec3 feet;
    bool wall, fog, known;
  };
  const Case cases[] = {
      {"in front in the open", {2, 0, 20}, false, false, true},
      {"behind a wall", {0, 0, 20}, true, false, false},
      {"behind its back", {0, 0, -20}, false, false, false},
      {"far off in thick fog", {0, 0, 70}, false, true, false},
      {"far off in clear air", {0, 0, 70}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Watching s;
    if (c.wall) s.wall({0, 2, 8}, {10, 4, 0.5f});
    s.engine.render().fog = c.fog;
    s.engine.render().fogDensity = 0.1f;
    kit::Enemy& enemy = s.enemyAt(c.feet);
    s.aimAt(s.eyePosition() + eng::Vec3{0, 0, 10});  // looking north
    EXPECT_EQ(s.knows(enemy), c.known);
  }
}

// Once seen, an enemy is remembered where it was seen, even after it steps out of sight.
TEST(AutoplayBot, RemembersWhereItLastSawAnEnemy) {
  Watching s;
  kit::Enemy& enemy = s.enemyAt({0, 0, 20});
  s.aimAt(s.eyePosition() + eng::Vec3{0, 0, 10});
  ASSERT_TRUE(s.knows(enemy));
  eng::Vec3 seenAt = enemy.object().transform().position();
  s.wall({0, 2, 8}, {30, 4, 0.5f});
  enemy.object().transform().setPosition(seenAt + eng::Vec3{6, 0, 0});
  s.frames(1);
  EXPECT_TRUE(s.knows(enemy));
  ASSERT_EQ(s.bot.memory().size(), 1u);
  EXPECT_NEAR(eng::distance(s.bot.memory()[0].seenAt, seenAt), 0, 0.01f);
}

// A scene the bot plays in: its hands on the player's controls.
struct Playing : Watching {
  void handOver() { player().sibling<controls::PlayerActions>()->setDriver(&bot); }
  void seconds(float s) { frames(static_cast<int>(s * 60)); }
};

// Shot from behind, it turns to where the hit came from, comes to see the shooter and fights.
TEST(AutoplayBot, AHitFromBehindTurnsItToTheShooter) {
  Playing s;
  s.handOver();
  kit::Enemy& enemy = s.enemyAt({3, 0, -15}, 1000);
  s.aimAt(s.eyePosition() + eng::Vec3{0, 0, 10});  // looking north, the shooter at its back
  s.frames(1);
  ASSERT_FALSE(s.knows(enemy));
  s.player().takeHit(5, enemy.object().transform().position() + eng::Vec3{0, 0.9f, 0});
  s.seconds(2);
  // Seen and fought: hit, or dropped by a shot to the head (and then out of mind).
  EXPECT_TRUE(s.knows(enemy) || enemy.dead());
  EXPECT_LT(enemy.hitPoints, 1000);
}

// An enemy between the sniper range and the assault weapon's, the sniper rifle empty: it takes
// the assault weapon and fights, rather than changing weapons back and forth without a shot.
TEST(AutoplayBot, WithTheSniperRifleEmptyItFightsANearEnemyWithTheOtherWeapon) {
  for (bool sniperInHand : {true, false}) {
    SCOPED_TRACE(sniperInHand ? "sniper rifle in hand" : "assault weapon in hand");
    Playing s;
    s.weapon(6).bulletsLeft = 0;
    if (sniperInHand) {
      s.holdWeaponKey(6);
      s.frames(30);
      ASSERT_EQ(s.weapons().weaponInHand(), 6);
    }
    s.handOver();
    kit::Enemy& enemy = s.enemyAt({0, 0, 22}, 1000);
    s.aimAt(enemy.object().transform().position());
    s.seconds(4);
    EXPECT_EQ(s.weapons().weaponInHand(), 1);
    EXPECT_LT(enemy.hitPoints, 1000);
  }
}

}  // namespace
