/*
 * Checks how a source's place relative to the listener turns into left and right gains, and how
 * gain falls with distance. Most checks compare the two ears or neighbouring distances, so they
 * fix the shape of the result more than exact numbers.
 */
#include "engine/spatial_audio.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(SpatialAudio, ASoundOnTheLeftIsLouderInTheLeftEar) {
  // Position first, then facing: looking along +z puts +x on the right.
  Listener facingNorth{{0, 0, 0}, {0, 0, 1}};
  StereoGain g = positionalGain(facingNorth, {-5, 0, 0});
  EXPECT_GT(g.left, g.right * 3);
  StereoGain mirrored = positionalGain(facingNorth, {5, 0, 0});
  EXPECT_NEAR(mirrored.right, g.left, 1e-6);
  EXPECT_NEAR(mirrored.left, g.right, 1e-6);
}

TEST(SpatialAudio, PanFollowsTheWayTheListenerFaces) {
  // Turned round to face south, the same sound at -x is now on the right.
  StereoGain g = positionalGain({{0, 0, 0}, {0, 0, -1}}, {-5, 0, 0});
  EXPECT_GT(g.right, g.left * 3);
}

TEST(SpatialAudio, ASoundAheadOrAtTheListenerIsCentredAtFullLevel) {
  // The second source sits on the listener, where the direction has zero length and normalising it
  // would divide by zero.
  for (Vec3 source : {Vec3{0, 0, 2}, Vec3{0, 0, 0}}) {
    StereoGain g = positionalGain({}, source);
    EXPECT_FLOAT_EQ(g.left, 1);
    EXPECT_FLOAT_EQ(g.right, 1);
  }
}

TEST(SpatialAudio, LevelFallsWithDistanceToSilenceAtTheFarLimit) {
  Falloff f{3, 120};
  float previous = distanceGain(0, f);
  EXPECT_EQ(previous, 1);
  // Starts just past the near distance of 3, since gain must already drop there, and stops just
  // short of 120, where it must still be above zero.
  for (float d : {3.5f, 10.0f, 30.0f, 60.0f, 100.0f, 119.0f}) {
    float g = distanceGain(d, f);
    EXPECT_LT(g, previous) << d;
    EXPECT_GT(g, 0) << d;
    previous = g;
  }
  EXPECT_EQ(distanceGain(120, f), 0);
  EXPECT_EQ(distanceGain(500, f), 0);
  EXPECT_NEAR(distanceGain(6, f), 0.5f, 0.02f);  // twice the near distance: about half
}

}  // namespace
}  // namespace eng
