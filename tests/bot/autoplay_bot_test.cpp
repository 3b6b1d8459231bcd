#include "bot/autoplay_bot.h"

#include <gtest/gtest.h>

#include "game/kit/enemy.h"
#include "game/kit/kit_scene.h"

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

}  // namespace
