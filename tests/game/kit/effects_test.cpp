#include "game/kit/effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render.h"
#include "kit_scene.h"

namespace {

using kit_test::KitScene;

struct Marks : KitScene {
  Marks() {
    loadout(1, 6);
    frames(2);
  }
  std::vector<eng::Object*> holes() {
    std::vector<eng::Object*> out;
    for (eng::Object* root : engine.roots())
      if (root->name() == "BulletHole" && !root->destroyed()) out.push_back(root);
    return out;
  }
};

// A shot into a wall leaves a hole on the wall's face, turned towards the shooter; a shot into
// an enemy leaves none.
TEST(BulletHoles, AShotLeavesAHoleOnTheWallsFaceAndNoneInABody) {
  Marks s;
  s.wall({0, 1.5f, 6}, {8, 3, 1});
  s.aimAt({0, s.eyePosition().y, 6});
  s.fireOnce();
  const std::vector<eng::Object*> holes = s.holes();
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_NEAR(holes[0]->transform().position().z, 5.5f, 0.03f);
  // The mark's disc lies in the wall: its axis points back along the shot.
  const eng::Vec3 axis = holes[0]->transform().up();
  EXPECT_LT(axis.z, -0.99f);

  Marks body;
  kit::Enemy& enemy = body.enemyAt({0, 0, 6});
  body.aimAt(enemy.object().transform().position());
  body.fireOnce();
  EXPECT_LT(enemy.hitPoints, 100);  // the shot struck him
  EXPECT_TRUE(body.holes().empty());
}

// The level keeps the newest forty: the forty-first takes the place of the oldest. Each shrinks
// away over its last seconds and is gone after its lifetime.
TEST(BulletHoles, TheLevelKeepsTheNewestFortyAndEachFadesAway) {
  Marks s;
  for (int i = 0; i < 45; ++i) {
    kit::effects::bulletHole(s.engine, {float(i), 0, 10}, {0, 0, -1});
    s.frames(1);
  }
  std::vector<eng::Object*> holes = s.holes();
  ASSERT_EQ(holes.size(), 40u);
  float oldestX = 1e9f;
  for (eng::Object* hole : holes) oldestX = std::min(oldestX, hole->transform().position().x);
  EXPECT_EQ(oldestX, 5);

  const float full = holes.back()->get<eng::MeshRenderer>()->size.x;
  s.frames(60 * 23);
  ASSERT_FALSE(s.holes().empty());
  EXPECT_LT(s.holes().back()->get<eng::MeshRenderer>()->size.x, full * 0.9f);
  s.frames(60 * 3);
  EXPECT_TRUE(s.holes().empty());
}

}  // namespace
