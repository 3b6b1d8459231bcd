/*
 * Fills paths on small canvases and compares the pixels with areas, colours and positions worked
 * out by hand. Summed alpha stands for painted area, so one number checks a whole shape, while
 * single pixels check edges, blending, transforms and strokes. Pixel (x, y) spans x to x + 1 and y
 * to y + 1, which the expected values rely on.
 */
#include "render/icons/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace render::icons {
namespace {

float coverage(const Canvas& canvas) {
  float sum = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) sum += canvas.pixel(x, y).a;
  return sum;
}

TEST(CanvasTest, FillsCoverTheirExactAreaWithSoftEdges) {
  struct Case {
    const char* what;
    Path path;
    float area;
  };
  // The ring is 100 pi less 36 pi, the four rounded corners together lose (4 - pi) * 3 * 3, and
  // the squares' 5 x 5 overlap counts once: 100 + 100 - 25.
  const Case cases[] = {
      {"rectangle on pixel edges", Path().rect(2, 3, 10, 5), 50},
      {"rectangle off pixel edges", Path().rect(2.5f, 3.25f, 10, 5), 50},
      {"circle", Path().circle({16, 16}, 10), 3.14159265f * 100},
      {"ring", Path().circle({16, 16}, 10).circle({16, 16}, 6, true), 3.14159265f * 64},
      {"rounded rectangle", Path().roundedRect(2, 2, 20, 10, 3), 200 - (4 - 3.14159265f) * 9},
      {"triangle", Path().polygon({{0, 0}, {20, 0}, {0, 20}}), 200},
      {"two overlapping squares", Path().rect(0, 0, 10, 10).rect(5, 5, 10, 10), 175},
  };
  for (const Case& c : cases) {
    Canvas canvas(32, 32);
    canvas.fill(c.path, rgb(0xFFFFFF));
    EXPECT_NEAR(coverage(canvas), c.area, c.area * 0.01f + 0.5f) << c.what;
  }

  // Half a pixel covered on each side of an edge that falls mid-pixel.
  Canvas canvas(8, 8);
  canvas.fill(Path().rect(2.5f, 0, 3, 8), rgb(0xFFFFFF));
  EXPECT_NEAR(canvas.pixel(2, 4).a, 0.5f, 0.01f);
  EXPECT_NEAR(canvas.pixel(3, 4).a, 1.0f, 0.01f);
  EXPECT_NEAR(canvas.pixel(5, 4).a, 0.5f, 0.01f);
  EXPECT_EQ(canvas.pixel(6, 4).a, 0);
}

TEST(CanvasTest, ColoursArePremultipliedAndLayersCompose) {
  Canvas canvas(4, 4);
  canvas.fill(Path().rect(0, 0, 4, 4), rgb(0xFF0000, 0.5f));
  const Rgba half = canvas.pixel(1, 1);
  EXPECT_NEAR(half.r, 0.5f, 1e-4);
  EXPECT_NEAR(half.a, 0.5f, 1e-4);
  // Opaque blue leaves nothing of the red below it: 0.5 * (1 - 1) = 0.
  canvas.fill(Path().rect(0, 0, 2, 4), rgb(0x0000FF));
  EXPECT_NEAR(canvas.pixel(0, 0).b, 1, 1e-4);
  EXPECT_NEAR(canvas.pixel(0, 0).r, 0, 1e-4);
  canvas.fill(Path().rect(0, 0, 4, 2), rgb(0), {}, Blend::Erase);
  EXPECT_EQ(canvas.pixel(3, 0).a, 0);
  EXPECT_NEAR(canvas.pixel(3, 3).a, 0.5f, 1e-4);
  const std::vector<uint8_t> bytes = canvas.rgba8();
  // Row 3, column 3 lies outside both later fills, and 0.5 * 255 = 127.5 rounds up to 128.
  EXPECT_EQ(bytes[(3 * 4 + 3) * 4 + 0], 128);  // red, premultiplied
  EXPECT_EQ(bytes[(3 * 4 + 3) * 4 + 3], 128);
}

TEST(CanvasTest, TransformsPlacePathsAndGradients) {
  Canvas canvas(20, 20);
  // A unit square scaled to 10 and moved to (5, 5), with a gradient from black to white along x.
  const Affine place = Affine::translate(5, 5) * Affine::scale(10, 10);
  canvas.fill(Path().rect(0, 0, 1, 1), Paint::linear({0, 0}, rgb(0), {1, 0}, rgb(0xFFFFFF)), place);
  EXPECT_EQ(canvas.pixel(4, 10).a, 0);
  EXPECT_NEAR(canvas.pixel(5, 10).a, 1, 1e-4);
  // The centre of pixel 5 maps back to (5.5 - 5) / 10 = 0.05 along the gradient, that of pixel 14
  // to 0.95.
  EXPECT_NEAR(canvas.pixel(5, 10).r, 0.05f, 0.01f);
  EXPECT_NEAR(canvas.pixel(14, 10).r, 0.95f, 0.01f);

  // A quarter turn about the origin carries +x to +y.
  Canvas turned(20, 20);
  // The right-hand transform acts first: the bar turns to x -1 to 1, y 2 to 12, then moves to x 9
  // to 11. In the other order it would miss pixel (10, 6).
  turned.fill(Path().rect(2, -1, 10, 2), rgb(0xFFFFFF),
              Affine::translate(10, 0) * Affine::rotate(90));
  EXPECT_NEAR(turned.pixel(10, 6).a, 1, 1e-4);
  EXPECT_EQ(turned.pixel(15, 1).a, 0);
}

TEST(CanvasTest, AStrokeIsABandOfItsWidthAlongTheLine) {
  Canvas canvas(40, 20);
  Path line;
  line.moveTo({5, 10}).lineTo({35, 10});
  canvas.fill(line.stroke(4), rgb(0xFFFFFF));
  // 30 long and 4 wide, with half-discs of radius 2 at the ends.
  EXPECT_NEAR(coverage(canvas), 120 + 3.14159265f * 4, 2);
  EXPECT_NEAR(canvas.pixel(20, 9).a, 1, 1e-3);
  EXPECT_EQ(canvas.pixel(20, 5).a, 0);

  // A closed outline's stroke goes all the way round, corners included.
  Canvas square(40, 40);
  square.fill(Path().rect(10, 10, 20, 20).stroke(2), rgb(0xFFFFFF));
  // The band reaches 1 to either side of the outline, so 29.5, cut to pixel 29, lies inside its 29
  // to 31 span.
  for (Point p : {Point{10, 20}, Point{20, 10}, Point{29.5f, 20}, Point{20, 29.5f}})
    EXPECT_GT(square.pixel(static_cast<int>(p.x), static_cast<int>(p.y)).a, 0.4f);
  EXPECT_EQ(square.pixel(20, 20).a, 0);
}

}  // namespace
}  // namespace render::icons
