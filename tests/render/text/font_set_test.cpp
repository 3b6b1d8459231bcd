#include "render/text/font_set.h"

#include <gtest/gtest.h>

#include "render/text/font_source.h"
#include "text_fixture.h"

namespace render::text {
namespace {

TEST(FontSetTest, FindsTheSimplifiedChineseFaceOfTheCollectionByFamily) {
  // The collection's first face is the Japanese one; the family must pick the Chinese face.
  const auto source = findFontFamily("Noto Sans CJK SC");
  ASSERT_TRUE(source);
  EXPECT_NE(source->faceIndex, 0);
  EXPECT_EQ(systemFonts().familyName(0), "Noto Sans CJK SC");
  EXPECT_EQ(systemFonts().familyName(1), "WenQuanYi Micro Hei");
  EXPECT_FALSE(findFontFamily("No Such Family Anywhere"));
}

TEST(FontSetTest, TakesEachCodePointFromTheFirstFaceHoldingIt) {
  FontSet& fonts = systemFonts();
  EXPECT_EQ(fonts.resolve(U'击').face, 0);
  EXPECT_NE(fonts.resolve(U'击').glyph, 0u);
  EXPECT_EQ(fonts.resolve(U'A').face, 0);
  // Latin A with ogonek is missing from Noto Sans CJK and present in WenQuanYi Micro Hei.
  ASSERT_EQ(fonts.glyphIndex(0, U'\u0104'), 0u);
  EXPECT_EQ(fonts.resolve(U'\u0104').face, 1);
  // Held by neither: the primary face's missing-glyph box.
  EXPECT_EQ(fonts.resolve(U'\U0010FFFD'), (GlyphRef{0, 0}));
}

TEST(FontSetTest, ChineseGlyphsRasteriseAsThemselvesNotAsTheMissingGlyphBox) {
  FontSet& fonts = systemFonts();
  for (int size : {18, 33}) {
    const GlyphBitmap box = fonts.rasterise({0, 0}, size);
    ASSERT_GT(box.width, 0);
    for (char32_t c : std::u32string(U"击败敌人任务目标时间爆头")) {
      const GlyphBitmap glyph = fonts.rasterise(fonts.resolve(c), size);
      int inked = 0;
      for (uint8_t p : glyph.pixels) inked += p > 128;
      EXPECT_GT(inked, size) << "size " << size;
      EXPECT_FALSE(glyph.width == box.width && glyph.height == box.height &&
                   glyph.pixels == box.pixels);
      // Drawn at the asked size: an ideograph fills most of its em square.
      EXPECT_GE(glyph.height, size * 6 / 10);
      EXPECT_LE(glyph.height, size + 2);
    }
  }
}

TEST(FontSetTest, AnOutlineIsABorderAroundTheGlyph) {
  FontSet& fonts = systemFonts();
  const GlyphRef a = fonts.resolve(U'H');
  const GlyphBitmap plain = fonts.rasterise(a, 40);
  const GlyphBitmap outline = fonts.rasterise(a, 40, 3);
  EXPECT_NEAR(outline.width, plain.width + 6, 2);
  EXPECT_NEAR(outline.height, plain.height + 6, 2);
  EXPECT_NEAR(outline.left, plain.left - 3, 1);
  EXPECT_NEAR(outline.top, plain.top + 3, 1);
}

TEST(FontSetTest, AdvancesScaleWithThePixelSize) {
  FontSet& fonts = systemFonts();
  const GlyphRef ideograph = fonts.resolve(U'任');
  EXPECT_NEAR(fonts.advance(ideograph, 20), 20, 0.5);  // a full-width em
  EXPECT_NEAR(fonts.advance(ideograph, 40), 40, 0.5);
  const GlyphRef i = fonts.resolve(U'i');
  EXPECT_LT(fonts.advance(i, 40), 20);
}

}  // namespace
}  // namespace render::text
