// The kit commands that stage a fight for a picture or a check, played on the real mission scene.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "app/driver/driver.h"
#include "engine/physics.h"
#include "game/kit/enemy.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"
#include "game/kit/queries.h"

namespace {

// However hard the player is hit, his health stops at nothing, and stays there after death.
TEST(KitCommands, ThePlayersHitPointsNeverGoBelowNothing) {
  std::ostringstream out, err;
  app::driver::Driver driver({}, out, err);
  std::istringstream script(
      "set int SELECTEDLEVELINDEX 1\nload Game\nframes 40\nkit ai off\n"
      "kit hit-player 1e300\nkit hp\nframes 2\nkit hit-player 5\nkit hp\n");
  ASSERT_EQ(driver.run(script, "hits.strike"), app::driver::kRunPassed) << err.str();
  EXPECT_EQ(out.str(), "0\n0\n");
}

// The nearest enemy is brought in front of the player, wherever he looks: on the ground there,
// turned to him, and in the sights of the weapon in hand.
TEST(KitCommands, EnemyAheadStandsTheNearestEnemyInFrontOfThePlayer) {
  struct Case {
    int level;
    const char* turn;  // the player's look before the enemy is brought
    float metres;
  };
  const Case cases[] = {{7, "", 3}, {7, "mouse move 150 0\n", 6}, {2, "mouse move -90 0\n", 2.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.metres) + " m");
    std::ostringstream out, err;
    app::driver::Driver driver({}, out, err);
    std::istringstream setUp("set int SELECTEDLEVELINDEX " + std::to_string(c.level) +
                             "\nset int PRIMARYWEAPON 2\nload Game\nframes 40\nkit ai off\n" +
                             c.turn + "frames 1\n");
    ASSERT_EQ(driver.run(setUp, "setup.strike"), app::driver::kRunPassed) << err.str();
    eng::Engine& engine = driver.engine();
    kit::Player& player = *kit::findPlayer(engine);
    const eng::Transform& eye = kit::eyeObject(player).transform();
    kit::Enemy* nearest = kit::nearestLivingEnemy(engine, eye.position());
    ASSERT_NE(nearest, nullptr);
    const eng::ObjectRef brought(nearest->object());

    std::istringstream bring("kit enemy-ahead " + std::to_string(c.metres) + "\nframes 2\n");
    ASSERT_EQ(driver.run(bring, "bring.strike"), app::driver::kRunPassed) << err.str();
    ASSERT_TRUE(brought.get());
    const eng::Transform& body = brought->transform();
    const eng::Vec3 heading = eng::Vec3{eye.forward().x, 0, eye.forward().z}.normalized();
    const eng::Vec3 offset = body.position() - eye.position();
    const eng::Vec3 flat{offset.x, 0, offset.z};
    EXPECT_NEAR(flat.length(), c.metres, 0.05f);
    EXPECT_GT(flat.normalized().dot(heading), 0.999f);
    // It faces back along the player's heading.
    const eng::Vec3 facing = eng::Vec3{body.forward().x, 0, body.forward().z}.normalized();
    EXPECT_LT(facing.dot(heading), -0.99f);
    // Its feet are on the ground: the level lies just under them, and not far over its head.
    const auto under =
        eng::raycast(engine, body.position(), {0, -1, 0}, 3, kit::layers::bit(kit::layers::kLevel));
    ASSERT_TRUE(under);
    EXPECT_NEAR(under->distance, 0.75f, 0.1f);
    // Looking at it from where the player stands, the sights are on it.
    kit::lookAt(player, body.position());
    EXPECT_EQ(kit::enemyInSights(player), brought->get<kit::Enemy>());
  }
}

// The player is put on a roof for a view from above: his feet on the roof (it lies just under
// him, as the ground did), and looking at the point given.
TEST(KitCommands, StandAtPutsThePlayerOnAHighPointLookingWhereAsked) {
  std::ostringstream out, err;
  app::driver::Driver driver({}, out, err);
  std::istringstream run(
      "set int SELECTEDLEVELINDEX 2\nload Game\nframes 5\nkit ai off\n"
      "kit stand-at 22 7.1 24 0 0 0\nframes 2\n");
  ASSERT_EQ(driver.run(run, "stand.strike"), app::driver::kRunPassed) << err.str();
  eng::Engine& engine = driver.engine();
  kit::Player& player = *kit::findPlayer(engine);
  const eng::Vec3 at = player.object().transform().position();
  EXPECT_NEAR(at.x, 22, 0.05f);
  EXPECT_NEAR(at.z, 24, 0.05f);
  const auto under = eng::raycast(engine, at, {0, -1, 0}, 5, kit::layers::bit(kit::layers::kLevel));
  ASSERT_TRUE(under);
  EXPECT_NEAR(under->point.y, 7.1f, 0.1f);
  EXPECT_LT(under->distance, 1.5f);
  const eng::Transform& eye = kit::eyeObject(player).transform();
  const eng::Vec3 toMiddle = (eng::Vec3{0, 0, 0} - eye.position()).normalized();
  EXPECT_GT(eye.forward().dot(toMiddle), 0.99f);
}

}  // namespace
