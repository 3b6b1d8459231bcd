#include "bot/autoplay_route.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using bot::Footprint;
using bot::WalkGrid;

constexpr Footprint kGround{-10, -10, 10, 10};
constexpr float kCell = 0.5f;
constexpr float kClearance = 0.6f;

// Every leg of the route is a straight walk over open ground, and it ends at the goal's cell.
void expectWalkable(const WalkGrid& grid, eng::Vec3 from, eng::Vec3 to,
                    const std::vector<eng::Vec3>& route) {
  ASSERT_FALSE(route.empty());
  eng::Vec3 at = from;
  for (eng::Vec3 turn : route) {
    EXPECT_TRUE(grid.straightWay(at, turn)) << "leg to " << turn.x << "," << turn.z;
    at = turn;
  }
  EXPECT_LT(eng::distance(route.back(), {to.x, 0, to.z}), kCell);
}

TEST(AutoplayRoute, OpenGroundIsOneStraightLeg) {
  WalkGrid grid(kGround, kCell, {}, kClearance);
  auto route = grid.route({-8, 0, -8}, {8, 0, 7});
  ASSERT_EQ(route.size(), 1u);
  expectWalkable(grid, {-8, 0, -8}, {8, 0, 7}, route);
}

TEST(AutoplayRoute, GoesRoundAWallThroughItsGap) {
  // A wall across the ground at z = 0 with one gap between x = 4 and x = 6.
  std::vector<Footprint> wall = {{-10, -0.5f, 4, 0.5f}, {6, -0.5f, 10, 0.5f}};
  WalkGrid grid(kGround, kCell, wall, kClearance);
  EXPECT_FALSE(grid.walkable({0, 0, 0}));
  EXPECT_FALSE(grid.walkable({0, 0, 0.9f}));  // within the clearance
  EXPECT_TRUE(grid.walkable({5, 0, 0}));
  EXPECT_FALSE(grid.straightWay({0, 0, -5}, {0, 0, 5}));

  auto route = grid.route({0, 0, -5}, {0, 0, 5});
  expectWalkable(grid, {0, 0, -5}, {0, 0, 5}, route);
  bool throughGap = false;
  for (eng::Vec3 turn : route) throughGap |= turn.x > 3 && turn.x < 7;
  EXPECT_TRUE(throughGap);
}

TEST(AutoplayRoute, AGoalInsideABlockEndsBesideIt) {
  std::vector<Footprint> block = {{-2, -2, 2, 2}};
  WalkGrid grid(kGround, kCell, block, kClearance);
  auto route = grid.route({-8, 0, 0}, {0, 0, 0});
  ASSERT_FALSE(route.empty());
  EXPECT_TRUE(grid.walkable(route.back()));
  EXPECT_LT(eng::distance(route.back(), {0, 0, 0}), 2 + kClearance + 2 * kCell);
}

TEST(AutoplayRoute, NoWayThroughAClosedWall) {
  std::vector<Footprint> wall = {{-10, -0.5f, 10, 0.5f}};
  WalkGrid grid(kGround, kCell, wall, kClearance);
  EXPECT_TRUE(grid.route({0, 0, -5}, {0, 0, 5}).empty());
}

TEST(AutoplayRoute, NeverCutsACorner) {
  // Two blocks touching at a corner leave no way between them.
  std::vector<Footprint> blocks = {{-4, -4, 0, 0}, {0, 0, 4, 4}};
  WalkGrid grid(kGround, kCell, blocks, 0);
  auto route = grid.route({-2, 0, 2}, {2, 0, -2});
  expectWalkable(grid, {-2, 0, 2}, {2, 0, -2}, route);
  for (eng::Vec3 turn : route) EXPECT_TRUE(grid.walkable(turn));
}

}  // namespace
