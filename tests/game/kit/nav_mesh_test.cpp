#include "game/kit/nav_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kit {
namespace {

const NavBox kFloor{{0, -0.5f, 0}, {40, 1, 40}};

// Whether the segment a-b crosses the footprint of box on the ground plan.
bool crossesFootprint(eng::Vec3 a, eng::Vec3 b, const NavBox& box) {
  for (int i = 0; i <= 200; ++i) {
    eng::Vec3 p = a + (b - a) * (i / 200.f);
    if (std::fabs(p.x - box.centre.x) < box.size.x / 2 &&
        std::fabs(p.z - box.centre.z) < box.size.z / 2)
      return true;
  }
  return false;
}

float length(const std::vector<eng::Vec3>& route) {
  float total = 0;
  for (size_t i = 1; i < route.size(); ++i) total += eng::distance(route[i - 1], route[i]);
  return total;
}

TEST(NavMesh, OpenGroundIsWalkedStraight) {
  NavMesh mesh({kFloor});
  ASSERT_FALSE(mesh.empty());
  auto route = mesh.path({-10, 0, 0}, {10, 0, 0});
  ASSERT_EQ(route.size(), 2u);
  EXPECT_NEAR(route.back().x, 10, 0.3f);
  EXPECT_NEAR(route.back().y, 0, 0.2f);
  EXPECT_TRUE(mesh.straightWalk({-10, 0, 0}, {10, 0, 0}));
}

// A solid wall, and a strip of open water lying on the floor that no one may walk into: both are
// walked round, never through, and no one stands in them.
TEST(NavMesh, AWallOrAKeptOutStripIsWalkedRoundNotThrough) {
  const NavBox cases[] = {{{0, 2, 0}, {1, 4, 20}}, {{0, 0.01f, 0}, {1, 0.02f, 20}, true}};
  for (const NavBox& wall : cases) {
    SCOPED_TRACE(wall.keepOut ? "kept out" : "solid");
    NavMesh mesh({kFloor, wall});
    eng::Vec3 from{-8, 0, 0}, to{8, 0, 0};
    EXPECT_FALSE(mesh.straightWalk(from, to));
    auto route = mesh.path(from, to);
    ASSERT_GE(route.size(), 3u);
    for (size_t i = 1; i < route.size(); ++i)
      EXPECT_FALSE(crossesFootprint(route[i - 1], route[i], wall)) << "leg " << i;
    EXPECT_GT(length(route), 2 * std::hypot(8.f, 10.f) - 1);  // round the end of the wall
    // Nobody stands inside it: its nearest walkable point is beside it.
    auto beside = mesh.nearest({0, 0, 0}, 2);
    ASSERT_TRUE(beside);
    EXPECT_GE(std::fabs(beside->x), 0.5f + 0.35f);
  }
}

// A roof 2 m up: out of reach without a way up, reached over a flight of 0.25 m steps.
TEST(NavMesh, HighGroundIsReachedByItsStairsOnly) {
  NavBox roof{{10, 1, 0}, {8, 2, 8}};
  NavMesh bare({kFloor, roof});
  eng::Vec3 ground{-10, 0, 0}, top{10, 2, 0};
  EXPECT_TRUE(bare.nearest(top, 1, 0.5f));  // the roof itself is walkable
  EXPECT_TRUE(bare.path(ground, top).empty());

  std::vector<NavBox> withStairs{kFloor, roof};
  for (int step = 1; step <= 8; ++step)  // climbing eastwards to the roof's west edge
    withStairs.push_back(
        {{6 - 0.4f * (8 - step) - 0.2f, 0.125f * step, 0}, {0.4f, 0.25f * step, 2}});
  NavMesh stairs(withStairs);
  auto route = stairs.path(ground, top);
  ASSERT_FALSE(route.empty());
  EXPECT_NEAR(route.back().y, 2, 0.2f);
  EXPECT_NEAR(route.back().x, 10, 0.3f);
}

// A walk asked for again is the walk found the first time, also among more walks than the mesh
// remembers: each answer matches a mesh of the same boxes asked each walk once, and ends at its
// own goal.
TEST(NavMesh, AWalkAskedAgainIsTheWalkFirstFound) {
  const std::vector<NavBox> boxes{kFloor, {{0, 2, 0}, {1, 4, 20}}};
  NavMesh asked(boxes), fresh(boxes);
  std::vector<std::pair<eng::Vec3, eng::Vec3>> walks;
  for (int i = 0; i < 12; ++i)
    walks.push_back({{-8, 0, float(i % 4) - 2}, {8, 0, float(i / 4) * 3 - 3}});
  std::vector<std::vector<eng::Vec3>> firstFound;
  for (const auto& [from, to] : walks) {
    firstFound.push_back(fresh.path(from, to));
    ASSERT_GE(firstFound.back().size(), 3u);
    EXPECT_NEAR(eng::distance(firstFound.back().back(), to), 0, 0.3f);
  }
  // In turns, so that remembered walks are asked again and forgotten ones found again.
  for (int round = 0; round < 3; ++round)
    for (size_t i = 0; i < walks.size(); ++i) {
      size_t k = (i * (round + 1) + round) % walks.size();
      SCOPED_TRACE(::testing::Message() << "round " << round << ", walk " << k);
      auto route = asked.path(walks[k].first, walks[k].second);
      ASSERT_EQ(route.size(), firstFound[k].size());
      for (size_t c = 0; c < route.size(); ++c) EXPECT_EQ(route[c], firstFound[k][c]);
      route = asked.path(walks[k].first, walks[k].second);
      EXPECT_EQ(route.back(), firstFound[k].back()) << "asked again at once";
    }
}

TEST(NavMesh, NothingToStandOnGivesAnEmptyMesh) {
  NavMesh none({});
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(none.path({0, 0, 0}, {1, 0, 0}).empty());
  EXPECT_FALSE(none.nearest({0, 0, 0}));
}

}  // namespace
}  // namespace kit
