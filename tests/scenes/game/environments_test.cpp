#include "scenes/game/environments.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/driver/driver.h"
#include "engine/physics.h"
#include "game/kit/layers.h"
#include "game/kit/level_navigation.h"
#include "game/kit/player.h"
#include "game/kit/player_controller.h"
#include "game/kit/queries.h"

namespace scenes::game {
namespace {

// Whether the mesh has walkable ground within a hand's breadth of point, across and up or down.
bool walkableAt(const kit::NavMesh& mesh, eng::Vec3 point) {
  const auto ground = mesh.nearest(point, 0.1f, 0.5f);
  return ground && eng::Vec3{ground->x - point.x, 0, ground->z - point.z}.length() < 0.1f;
}

// Open water (the harbour's berth, the swamp's pools) is no walkable ground: the soldiers' mesh
// leaves out every point of it, and a shot or a look over it goes through to what lies beyond,
// as it would over any surface.
TEST(Environments, OpenWaterIsLeftOutOfTheWalkableGroundAndStopsNoShot) {
  int pools = 0;
  for (const EnvironmentLayout& layout : environmentLayouts()) {
    SCOPED_TRACE(layout.name);
    eng::Engine engine;
    eng::Object& root = buildEnvironment(engine, layout);
    root.setActive(true);
    engine.runFrame(1.0 / 60);
    const kit::NavMesh& mesh = root.get<kit::LevelNavigation>()->mesh();
    for (const Block& block : layout.blocks) {
      if (block.kind != "Water") continue;
      ++pools;
      // Its middle and its corners, half a metre in from its edges.
      const eng::Vec3 in = block.size * 0.5f - eng::Vec3{0.5f, 0, 0.5f};
      for (float u : {-1.f, 0.f, 1.f})
        for (float v : {-1.f, 0.f, 1.f}) {
          const eng::Vec3 on = block.centre + eng::Vec3{in.x * u, block.size.y / 2, in.z * v};
          EXPECT_FALSE(walkableAt(mesh, on)) << "walkable at " << on.x << "," << on.z;
          // Straight down at the water from head height: the shot meets the water's surface
          // level, not a wall standing over it.
          const auto hit = eng::raycast(engine, on + eng::Vec3{0, 1.7f, 0}, {0, -1, 0}, 3,
                                        kit::layers::kShotMask);
          ASSERT_TRUE(hit);
          EXPECT_NEAR(hit->point.y, 0, 0.05f);
        }
    }
  }
  EXPECT_GE(pools, 2);
}

// A player who walks and jumps at the water from the quay, from the gangway's steps and from a
// boardwalk is held at its edge.
TEST(Environments, ThePlayerCannotWalkOrJumpOntoOpenWater) {
  struct Case {
    const char* where;
    int level;
    eng::Vec3 feet;
    float yaw;      // the way he walks, degrees from north (+z) towards east (+x)
    eng::Vec3 way;  // the same way as a direction
    float edge;     // how far along way the water begins
  };
  const Case cases[] = {
      {"harbour quay", 6, {0, 0.2f, 49}, 0, {0, 0, 1}, 52.5f},
      {"harbour quay's far end", 6, {70, 0.2f, 49}, 0, {0, 0, 1}, 52.5f},
      {"gangway steps", 6, {24, 2.6f, 55}, -90, {-1, 0, 0}, -23},
      {"swamp boardwalk", 5, {-30, 0.3f, -30}, 180, {0, 0, -1}, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    std::ostringstream out, err;
    app::driver::Driver driver({}, out, err);
    std::istringstream setUp("set int SELECTEDLEVELINDEX " + std::to_string(c.level) +
                             "\nload Game\nframes 40\nkit ai off\n");
    ASSERT_EQ(driver.run(setUp, "setup.strike"), app::driver::kRunPassed) << err.str();
    kit::Player& player = *kit::findPlayer(driver.engine());
    player.object().transform().setPosition(c.feet + eng::Vec3{0, 0.95f, 0});
    player.sibling<kit::PlayerController>()->view->transform().setEulerAngles({0, c.yaw, 0});
    std::string walk = "frames 2\nkey W down\n";
    for (int i = 0; i < 6; ++i) walk += "frames 20\nkey Space press\n";
    walk += "frames 60\nkey W up\nframes 30\n";
    std::istringstream walking(walk);
    ASSERT_EQ(driver.run(walking, "walk.strike"), app::driver::kRunPassed) << err.str();
    const eng::Vec3 at = player.object().transform().position();
    EXPECT_LT(at.dot(c.way), c.edge) << at.x << "," << at.y << "," << at.z;
    EXPECT_GT(at.dot(c.way), c.feet.dot(c.way) + 0.4f) << "he walked on";
  }
}

}  // namespace
}  // namespace scenes::game
