#include "scenes/game/environments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "app/driver/driver.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/layers.h"
#include "game/kit/level_navigation.h"
#include "game/kit/player.h"
#include "game/kit/player_controller.h"
#include "game/kit/queries.h"
#include "game/profile/keys.h"
#include "game/sound/environment_sounds.h"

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

// A reed bed is a thicket to walk round, not a wall: the walkable ground goes round it, but a shot
// or a look at chest height between its stalks goes on through it.
TEST(Environments, AReedBedIsWalkedRoundButStopsNoShotOrLook) {
  const EnvironmentLayout& swamp = environmentLayouts()[4];
  ASSERT_EQ(swamp.name, "Swamp Village");
  eng::Engine engine;
  eng::Object& root = buildEnvironment(engine, swamp);
  root.setActive(true);
  engine.runFrame(1.0 / 60);
  const kit::NavMesh& mesh = root.get<kit::LevelNavigation>()->mesh();
  int beds = 0;
  for (const Block& block : swamp.blocks) {
    if (block.kind != "Reeds") continue;
    ++beds;
    const eng::Vec3 foot = block.centre - eng::Vec3{0, block.size.y / 2, 0};
    EXPECT_FALSE(walkableAt(mesh, foot)) << "walkable at " << foot.x << "," << foot.z;
    // From just outside its west face, across it at chest height.
    const eng::Vec3 from = block.centre + eng::Vec3{-block.size.x / 2 - 0.05f, 0.4f, 0};
    for (uint32_t mask : {kit::layers::kShotMask, kit::layers::kSightMask})
      EXPECT_FALSE(eng::raycast(engine, from, {1, 0, 0}, block.size.x + 0.1f, mask))
          << "stopped at " << block.centre.x << "," << block.centre.z;
  }
  EXPECT_GE(beds, 10);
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

// Every side of every swamp pool reads as its edge: a timber kerb stands along it inside the
// water's rim, where a wader is stopped, or a boardwalk runs along it.
TEST(Environments, EachSwampPoolIsEdgedByAKerbOrABoardwalk) {
  const EnvironmentLayout& swamp =
      *std::find_if(environmentLayouts().begin(), environmentLayouts().end(),
                    [](const EnvironmentLayout& e) { return e.name == "Swamp Village"; });
  auto on = [](eng::Vec3 v, int axis) { return axis == 0 ? v.x : v.z; };
  // Whether a kerb lies along the side inside the rim, or a boardwalk outside it, the side's
  // whole length.
  auto edged = [&](const Block& pool, int axis, float sign) {
    const int along = 2 - axis;
    const float rim = on(pool.centre, axis) + sign * on(pool.size, axis) / 2;
    const float from = on(pool.centre, along) - on(pool.size, along) / 2 + 0.31f;
    const float to = on(pool.centre, along) + on(pool.size, along) / 2 - 0.31f;
    for (const Block& b : swamp.blocks) {
      const float low = on(b.centre, axis) - on(b.size, axis) / 2;
      const float high = on(b.centre, axis) + on(b.size, axis) / 2;
      const float inner = sign > 0 ? low : high, outer = sign > 0 ? high : low;
      const bool kerb = b.kind == "Kerb" && std::fabs(outer - rim) < 0.01f &&
                        std::fabs(inner - rim) <= 0.31f && b.size.y > 0.15f;
      const bool boardwalk = b.kind == "Boardwalk" && std::fabs(inner - rim) < 0.01f;
      if ((kerb || boardwalk) && on(b.centre, along) - on(b.size, along) / 2 <= from &&
          on(b.centre, along) + on(b.size, along) / 2 >= to)
        return true;
    }
    return false;
  };
  int pools = 0;
  for (const Block& pool : swamp.blocks) {
    if (pool.kind != "Water") continue;
    ++pools;
    for (int axis : {0, 2})
      for (float sign : {-1.f, 1.f})
        EXPECT_TRUE(edged(pool, axis, sign)) << "pool at " << pool.centre.x << "," << pool.centre.z
                                             << " axis " << axis << " " << sign;
  }
  EXPECT_GE(pools, 4);
}

// The forest's trees are not copies: each takes one of a few shapes, a size and a lean by where
// it stands, at most three crowns of leaves apiece, leaning no more than a few degrees.
TEST(Environments, TheForestsTreesDifferInShapeSizeAndLean) {
  eng::Engine engine;
  const EnvironmentLayout& forest =
      *std::find_if(environmentLayouts().begin(), environmentLayouts().end(),
                    [](const EnvironmentLayout& e) { return e.name == "Forest Outpost"; });
  eng::Object& root = buildEnvironment(engine, forest);
  std::set<size_t> crownCounts;
  std::set<int> leans, widths;
  int trees = 0;
  for (const eng::Object* box : root.children()) {
    if (box->name() != "Tree") continue;
    ++trees;
    const eng::Object* stem = box->child("Stem");
    ASSERT_NE(stem, nullptr);
    const float lean = stem->transform().localEulerAngles().x;
    EXPECT_GE(lean, 0);
    EXPECT_LE(lean, 8);
    leans.insert(int(lean));
    const size_t crowns = stem->children().size();
    EXPECT_GE(crowns, 2u);
    EXPECT_LE(crowns, 3u);
    crownCounts.insert(crowns);
    widths.insert(int(stem->children().front()->get<eng::MeshRenderer>()->size.x * 2));
  }
  EXPECT_GE(trees, 50);
  EXPECT_EQ(crownCounts.size(), 2u);
  EXPECT_GE(leans.size(), 5u);
  EXPECT_GE(widths.size(), 6u);
}

}  // namespace
}  // namespace scenes::game

namespace scenes::game {
namespace {

// The environment a level plays in is heard as well as seen: switched on, it loops its own
// ambience and puts its room in place for the shots; switched off, the room goes with it.
TEST(Environments, EachOneSwitchedOnLoopsItsAmbienceAndSetsItsRoom) {
  std::set<std::string> ambiences;
  for (const EnvironmentLayout& layout : environmentLayouts()) {
    SCOPED_TRACE(layout.name);
    eng::RecordingAudio output;
    eng::Engine engine(eng::EngineConfig{nullptr, nullptr, &output});
    engine.prefs().setInt(profile::keys::Music, 1);
    eng::Object& root = buildEnvironment(engine, layout);
    engine.runFrame(1.0 / 60);
    EXPECT_TRUE(output.looping().empty()) << "silent while it is not the level's";
    root.setActive(true);
    engine.runFrame(1.0 / 60);
    ASSERT_EQ(output.looping().size(), 1u);
    ambiences.insert(output.looping()[0].clip);
    const sound::EnvironmentSound* heard = sound::environmentSound(layout.name);
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(output.looping()[0].clip, heard->ambience);
    EXPECT_FLOAT_EQ(output.room().decaySeconds, heard->room.decaySeconds);
    EXPECT_GT(output.room().decaySeconds + output.room().echoSeconds, 0);
    root.setActive(false);
    engine.runFrame(1.0 / 60);
    EXPECT_TRUE(output.looping().empty());
    EXPECT_EQ(output.room().decaySeconds, 0);
  }
  EXPECT_EQ(ambiences.size(), environmentLayouts().size()) << "each sounds like itself";
}

}  // namespace
}  // namespace scenes::game
