#include "render/text/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "render/text/utf8.h"
#include "text_fixture.h"

namespace render::text {
namespace {

TextLayout lay(std::string_view text, TextStyle style, float width, float height) {
  return layoutText(systemFonts(), decodeUtf8(text), style, width, height);
}

// The characters that start each line, read from the glyphs' baselines.
std::u32string lineStarts(std::string_view text, const TextLayout& layout) {
  const std::u32string chars = decodeUtf8(text);
  std::u32string drawn;
  for (char32_t c : chars) {
    if (c != U' ' && c != U'\n') drawn.push_back(c);
  }
  std::u32string starts;
  float baseline = -1;
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    if (layout.glyphs[i].y != baseline) starts.push_back(drawn[i]);
    baseline = layout.glyphs[i].y;
  }
  return starts;
}

TEST(TextLayoutTest, WrapsLatinAtSpacesAndChineseBetweenCharacters) {
  TextStyle style{.pixelSize = 20, .minPixelSize = 20};
  const TextLayout latin = lay("WATCH A VIDEO FOR FULL HEALTH", style, 150, 200);
  EXPECT_TRUE(latin.fits);
  EXPECT_GT(latin.lineCount, 1);
  for (char32_t start : lineStarts("WATCH A VIDEO FOR FULL HEALTH", latin)) {
    EXPECT_TRUE(std::u32string(U"WAVFH").find(start) != std::u32string::npos);
  }
  EXPECT_LE(latin.width, 150);

  // Four ideographs of 20 px in a 50 px box: two a line.
  const TextLayout chinese = lay("击败敌人", style, 50, 200);
  EXPECT_EQ(chinese.lineCount, 2);
  EXPECT_EQ(lineStarts("击败敌人", chinese), U"击敌");
  EXPECT_TRUE(chinese.fits);
}

TEST(TextLayoutTest, ClosingPunctuationNeverStartsALine) {
  TextStyle style{.pixelSize = 20, .minPixelSize = 20};
  // Room for four characters a line: rather than start the second line with the full-width
  // colon, the character before it goes along.
  const std::string text = "目标时间：3:30";
  const TextLayout layout = lay(text, style, 82, 200);
  EXPECT_EQ(lineStarts(text, layout), U"目间");
}

TEST(TextLayoutTest, HardLineBreaksAndTheFitVerdict) {
  TextStyle style{.pixelSize = 20, .minPixelSize = 20};
  EXPECT_EQ(lay("ONE\nTWO", style, 400, 100).lineCount, 2);

  // Too many lines for the box's height.
  const TextLayout tall = lay("A B C D E F", style, 20, 60);
  EXPECT_FALSE(tall.fits);
  // A word wider than the box is cut, which is no fit either.
  const TextLayout cut = lay("UNBREAKABLEWORD", style, 60, 400);
  EXPECT_FALSE(cut.fits);
  EXPECT_GT(cut.lineCount, 1);
  // Without wrapping the line runs past the box.
  TextStyle oneLine = style;
  oneLine.wrap = false;
  const TextLayout wide = lay("MISSION COMPLETE", oneLine, 60, 400);
  EXPECT_EQ(wide.lineCount, 1);
  EXPECT_FALSE(wide.fits);
  EXPECT_GT(wide.width, 60);
}

TEST(TextLayoutTest, ShrinksUntilTheTextFitsButNotBelowTheFloor) {
  const TextStyle style{.pixelSize = 40, .minPixelSize = 12, .wrap = false};
  const TextLayout shrunk = lay("50 ENERGY FOR 15 GOLD", style, 200, 40);
  EXPECT_TRUE(shrunk.fits);
  EXPECT_LT(shrunk.pixelSize, 40);
  EXPECT_LE(shrunk.width, 200);
  // One pixel larger would not have fitted.
  TextStyle larger = style;
  larger.pixelSize = larger.minPixelSize = shrunk.pixelSize + 1;
  EXPECT_FALSE(lay("50 ENERGY FOR 15 GOLD", larger, 200, 40).fits);

  const TextLayout floor = lay("50 ENERGY FOR 15 GOLD", style, 30, 40);
  EXPECT_EQ(floor.pixelSize, 12);
  EXPECT_FALSE(floor.fits);
}

TEST(TextLayoutTest, DigitsTakeOneWidthSoCountersDoNotJitter) {
  const TextStyle style{.pixelSize = 30, .minPixelSize = 30};
  const float ones = lay("11:11", style, 400, 60).width;
  EXPECT_FLOAT_EQ(lay("00:00", style, 400, 60).width, ones);
  EXPECT_FLOAT_EQ(lay("88:88", style, 400, 60).width, ones);
}

TEST(TextLayoutTest, AlignsLinesAndTheBlockInTheBox) {
  struct Case {
    HorizontalAlign h;
    VerticalAlign v;
    float left, baseline;  // where the first glyph lands, roughly
  };
  const float width = 300, height = 100, size = 20;
  const TextStyle base{.pixelSize = 20, .minPixelSize = 20};
  const float textWidth = lay("GO", base, width, height).width;
  const float lineTop = (height - kLineHeight * size);
  const Case cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, 0, kBaseline * size},
      {HorizontalAlign::Center, VerticalAlign::Middle, (width - textWidth) / 2,
       lineTop / 2 + kBaseline * size},
      {HorizontalAlign::Right, VerticalAlign::Bottom, width - textWidth,
       lineTop + kBaseline * size},
  };
  for (const Case& c : cases) {
    TextStyle style = base;
    style.horizontal = c.h;
    style.vertical = c.v;
    const TextLayout layout = lay("GO", style, width, height);
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_NEAR(layout.glyphs[0].x, c.left, 1);
    EXPECT_NEAR(layout.glyphs[0].y, c.baseline, 1);
  }
}

TEST(TextLayoutTest, AChineseLabelDrawsItsGlyphsInsideItsBox) {
  GlyphAtlas atlas(systemFonts(), 512);
  const TextStyle style{.pixelSize = 28, .minPixelSize = 28};
  const int width = 240, height = 40;
  const TextLayout layout = lay("任务 7", style, width, height);
  ASSERT_TRUE(layout.fits);
  const std::vector<uint8_t> box = drawLayout(atlas, layout, width, height);
  int inked = 0;
  for (uint8_t p : box) inked += p > 128;
  EXPECT_GT(inked, 150);

  // The same label laid out as missing-glyph boxes draws differently.
  TextLayout boxes = layout;
  for (PlacedGlyph& g : boxes.glyphs) g.glyph = {0, 0};
  EXPECT_NE(drawLayout(atlas, boxes, width, height), box);
}

}  // namespace
}  // namespace render::text
