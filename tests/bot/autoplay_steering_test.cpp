#include "bot/autoplay_steering.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using bot::angleBetween;
using bot::anglesTowards;
using bot::turnTowards;
using bot::ViewAngles;

TEST(AutoplaySteering, AnglesTowardsMatchTheCameraConvention) {
  struct Case {
    eng::Vec3 point;
    float yaw, pitch;
  };
  // Forward is +z, right is +x, and a positive pitch looks down.
  const Case cases[] = {
      {{0, 0, 10}, 0, 0},    {{10, 0, 0}, 90, 0},   {{-10, 0, 0}, -90, 0},
      {{0, -10, 10}, 0, 45}, {{0, 10, 10}, 0, -45},
  };
  for (const Case& c : cases) {
    ViewAngles view = anglesTowards({0, 0, 0}, c.point);
    EXPECT_NEAR(view.yaw, c.yaw, 1e-3f) << c.point.x << "," << c.point.y << "," << c.point.z;
    EXPECT_NEAR(view.pitch, c.pitch, 1e-3f) << c.point.x << "," << c.point.y << "," << c.point.z;
    // The view found looks back along the same line.
    eng::Vec3 forward = eng::forwardFromEuler({view.pitch, view.yaw, 0});
    EXPECT_NEAR(forward.dot(c.point.normalized()), 1, 1e-5f);
  }
}

TEST(AutoplaySteering, AngleBetweenIsTheAngleOfTheLinesOfSight) {
  EXPECT_NEAR(angleBetween({0, 0}, {90, 0}), 90, 1e-3f);
  EXPECT_NEAR(angleBetween({170, 0}, {-170, 0}), 20, 1e-3f);  // across the seam
  EXPECT_NEAR(angleBetween({0, 0}, {0, 30}), 30, 1e-3f);
  // Looking straight down, the yaw makes no difference.
  EXPECT_NEAR(angleBetween({0, 90}, {120, 90}), 0, 1e-2f);
}

TEST(AutoplaySteering, TurnIsCappedAtTheRateAndGoesTheShortWayRound) {
  struct Case {
    ViewAngles current, wanted;
    float maxDegrees;
    ViewAngles turn;
  };
  const Case cases[] = {
      {{0, 0}, {2, 1}, 5, {2, 1}},          // within reach: the whole turn
      {{0, 0}, {30, 40}, 5, {3, 4}},        // capped, along the same line
      {{170, 0}, {-170, 0}, 100, {20, 0}},  // over the seam, not back round
      {{-170, 0}, {170, 0}, 3, {-3, 0}},   {{10, -5}, {10, -5}, 3, {0, 0}},  // already there
  };
  for (const Case& c : cases) {
    ViewAngles turn = turnTowards(c.current, c.wanted, c.maxDegrees);
    EXPECT_NEAR(turn.yaw, c.turn.yaw, 1e-4f);
    EXPECT_NEAR(turn.pitch, c.turn.pitch, 1e-4f);
    EXPECT_LE(std::hypot(turn.yaw, turn.pitch), c.maxDegrees + 1e-4f);
  }
}

}  // namespace
