#include "game/kit/cover_points.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kit::CoverPoint;
using kit::NavBox;

const NavBox kGround{{0, -0.5f, 0}, {60, 1, 60}};

std::vector<CoverPoint> coverAmong(const std::vector<NavBox>& boxes) {
  kit::NavMesh mesh(boxes);
  return kit::findCoverPoints(boxes, mesh);
}

// A container standing alone offers cover at both ends of each side, on the ground beside it,
// each facing into the box, with its peek a step out past the box's edge on the same side.
TEST(CoverPoints, ATallBoxHasCoverAtBothEndsOfEachSide) {
  const NavBox container{{0, 1.3f, 0}, {6, 2.6f, 2.4f}};
  auto covers = coverAmong({kGround, container});
  ASSERT_EQ(covers.size(), 8u);
  int northward = 0;
  for (const CoverPoint& c : covers) {
    SCOPED_TRACE(testing::Message() << c.feet.x << "," << c.feet.z);
    EXPECT_NEAR(c.feet.y, 0, 0.2f);
    EXPECT_NEAR(c.facing.length(), 1, 1e-4f);
    EXPECT_FLOAT_EQ(c.facing.y, 0);
    // Beside the side it faces, within arm's reach of the box.
    bool acrossX = std::fabs(c.facing.x) > 0.5f;
    float gap = acrossX ? std::fabs(c.feet.x) - 3 : std::fabs(c.feet.z) - 1.2f;
    EXPECT_GT(gap, 0.3f);
    EXPECT_LT(gap, 1);
    EXPECT_GT(c.facing.dot(eng::Vec3{-c.feet.x, 0, -c.feet.z}), 0);  // the box is that way
    // The peek: on the same line along the side, past its end.
    float along = acrossX ? std::fabs(c.peek.z) : std::fabs(c.peek.x);
    float end = acrossX ? 1.2f : 3;
    EXPECT_GT(along, end + 0.3f);
    EXPECT_NEAR(acrossX ? c.peek.x : c.peek.z, acrossX ? c.feet.x : c.feet.z, 0.3f);
    northward += c.facing.z < -0.5f;
  }
  EXPECT_EQ(northward, 2);  // the two ends of the north side
}

// What gives no cover: a box a soldier's head shows over, and the joint of two boxes that make
// one longer wall, which has no edge to peek round.
TEST(CoverPoints, LowBoxesAndTheJointsOfAWallGiveNone) {
  EXPECT_TRUE(coverAmong({kGround, {{0, 0.65f, 0}, {6, 1.3f, 2.4f}}}).empty());
  const NavBox west{{-3, 1.5f, 0}, {6, 3, 0.5f}}, east{{3, 1.5f, 0}, {6, 3, 0.5f}};
  auto covers = coverAmong({kGround, west, east});
  // The long sides give cover only at the wall's far ends; the short ends are too narrow.
  ASSERT_EQ(covers.size(), 4u);
  for (const CoverPoint& c : covers) EXPECT_GT(std::fabs(c.feet.x), 5) << c.feet.x;
}

}  // namespace
