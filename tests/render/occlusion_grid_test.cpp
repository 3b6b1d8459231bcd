// Which static meshes the renderer leaves out because nearer boxes hide them wholly: only what
// cannot show at any pixel, never what peeks over, round or through a gap, or reaches the eye.
#include "render/occlusion_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace render {
namespace {

// A unit box stretched to span from one corner to the other.
Mat4 span(eng::Vec3 from, eng::Vec3 to) {
  return Mat4::place((from + to) * 0.5f, eng::Basis{}, to - from);
}

struct Case {
  const char* what;
  std::vector<Mat4> cover;
  Mat4 shape;
  bool hidden;
};

TEST(OcclusionGrid, LeavesOutOnlyWhatNearerBoxesHideWholly) {
  // An eye 1.7 m up looking along +z. Ahead, 10 m off, a wall 5 m high from x -10 to 4 with a
  // gap of 0.4 m at x 0; a floor under everything that reaches behind the eye; a long wall the
  // eye walks beside, 1 m to its left.
  const Mat4 viewProjection =
      Mat4::perspective(60, 16.0f / 9, 0.1f, 500) * Mat4::view({0, 1.7f, 0}, eng::Basis{});
  const std::vector<Mat4> wall = {span({-10, 0, 10}, {-0.2f, 5, 11}),
                                  span({0.2f, 0, 10}, {4, 5, 11})};
  const std::vector<Mat4> floor = {span({-60, -1, -60}, {60, 0, 60})};
  const std::vector<Mat4> beside = {span({-2, 0, -20}, {-1, 5, 40})};
  const Case cases[] = {
      {"a hut behind the wall", wall, span({-8, 0, 20}, {-3, 3, 26}), true},
      {"a crate just behind the wall's back", wall, span({-3, 0, 11.05f}, {-2, 1, 12}), true},
      {"a tower rising over the wall", wall, span({-4, 0, 30}, {-2, 14, 34}), false},
      {"a hut round the wall's end", wall, span({6, 0, 20}, {10, 3, 26}), false},
      {"a post seen through the gap", wall, span({-0.3f, 0, 30}, {0.3f, 3, 31}), false},
      {"a crate before the wall", wall, span({-3, 0, 5}, {-2, 1, 6}), false},
      {"a board flush with the wall's face", wall, span({-5, 1, 9.9f}, {-4, 2, 10}), false},
      {"a pipe under the floor the eye stands on", floor, span({-2, -3, 10}, {2, -2, 14}), true},
      {"a crate on the floor", floor, span({-1, 0, 5}, {0, 1, 6}), false},
      {"a hut behind the wall the eye walks beside", beside, span({-8, 0, 10}, {-5, 3, 14}),
       true},
      {"a hut past the end of the wall the eye walks beside", beside,
       span({-3, 0, 100}, {-2, 3, 104}), false},
      {"a beam through the eye", wall, span({-1, 1.5f, -1}, {1, 2, 1}), false},
      {"a crate behind the eye", wall, span({0, 0, -6}, {1, 1, -5}), false},
  };
  OcclusionGrid grid;
  for (const Case& c : cases) {
    grid.reset(viewProjection);
    for (const Mat4& box : c.cover) grid.addBox(box);
    EXPECT_EQ(grid.hidden(c.shape), c.hidden) << c.what;
  }
}

TEST(OcclusionGrid, HidesNothingUntilBoxesAreAddedForTheCameraOfTheFrame) {
  const Mat4 hut = span({-1, 0, 20}, {1, 2, 22});
  const Mat4 wall = span({-5, 0, 10}, {5, 4, 11});
  OcclusionGrid grid;
  grid.reset(Mat4::perspective(60, 1, 0.1f, 500) * Mat4::view({0, 1, 0}, eng::Basis{}));
  EXPECT_FALSE(grid.hidden(hut));
  grid.addBox(wall);
  EXPECT_TRUE(grid.hidden(hut));
  // The same wall for an eye on the hut's far side looking back no longer stands between them.
  eng::Basis back;
  back.right = {-1, 0, 0};
  back.forward = {0, 0, -1};
  grid.reset(Mat4::perspective(60, 1, 0.1f, 500) * Mat4::view({0, 1, 30}, back));
  grid.addBox(wall);
  EXPECT_FALSE(grid.hidden(hut));
}

}  // namespace
}  // namespace render
