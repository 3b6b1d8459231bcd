#include "render/icons/app_icon.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationIcon, TransparentCornersOpaqueBadgeSmoothEdgeAtEverySize) {
  for (int size : {64, 128, 256}) {
    const auto px = render::icons::applicationIcon(size);
    ASSERT_EQ(px.size(), static_cast<size_t>(size * size * 4));
    auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * size + x) * 4]; };
    EXPECT_EQ(at(0, 0)[3], 0) << size;                  // rounded-off corner
    EXPECT_EQ(at(size / 2, size / 2)[3], 255) << size;  // the reticle's centre
    EXPECT_GT(at(size / 8, size / 4)[0], 200) << size;  // the orange badge
    EXPECT_EQ(at(size / 8, size / 4)[3], 255) << size;
    // The badge's edge is anti-aliased: partly covered pixels between the corner and the badge.
    int partial = 0;
    for (int x = 0; x < size / 4; ++x) {
      const uint8_t* p = at(x, size / 2);
      if (p[3] > 0 && p[3] < 255) ++partial;
    }
    EXPECT_GT(partial, 0) << size;
  }
}

}  // namespace
