/*
 * Requests glyphs from small atlases and checks where they land, what the page then holds and what
 * is reported as changed. The first test follows a glyph through caching, variants and its stored
 * pixels; the second overfills a page to force a restart.
 */
#include "render/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include "text_fixture.h"

namespace render::text {
namespace {

// Ends are exclusive, so glyphs that merely touch do not overlap.
bool overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(GlyphAtlasTest, RasterisesEachGlyphOnceAndKeepsThemApart) {
  FontSet& fonts = systemFonts();
  GlyphAtlas atlas(fonts, 256);
  const GlyphKey ren{fonts.resolve(U'任'), 30, 0};
  const AtlasGlyph first = atlas.glyph(ren);
  const auto changed = atlas.takeChanged();
  ASSERT_TRUE(changed);
  EXPECT_LE(changed->x, first.x);
  EXPECT_GE(changed->x + changed->width, first.x + first.width);

  // Asked again: the same place, nothing new written.
  const AtlasGlyph again = atlas.glyph(ren);
  EXPECT_EQ(again.x, first.x);
  EXPECT_EQ(again.y, first.y);
  // The earlier takeChanged call used up the report of the first write, so anything returned here
  // would mean the repeat request wrote again.
  EXPECT_FALSE(atlas.takeChanged());

  // Other sizes and outlines are glyphs of their own.
  const AtlasGlyph bigger = atlas.glyph({ren.glyph, 45, 0});
  const AtlasGlyph outline = atlas.glyph({ren.glyph, 30, 2});
  EXPECT_GT(bigger.width, first.width);
  EXPECT_GT(outline.width, first.width);
  EXPECT_FALSE(overlap(first, bigger));
  EXPECT_FALSE(overlap(first, outline));
  EXPECT_FALSE(overlap(bigger, outline));
  EXPECT_EQ(atlas.glyphCount(), 3u);

  // The page holds the glyph's own coverage.
  const GlyphBitmap bitmap = fonts.rasterise(ren.glyph, 30);
  // Rows are a page width apart in the atlas but a glyph width apart in the bitmap, hence the two
  // strides.
  for (int row = 0; row < bitmap.height; ++row)
    for (int col = 0; col < bitmap.width; ++col)
      ASSERT_EQ(atlas.pixels()[(first.y + row) * atlas.size() + first.x + col],
                bitmap.pixels[row * bitmap.width + col]);
}

TEST(GlyphAtlasTest, AFullPageStartsOverAndSaysSo) {
  FontSet& fonts = systemFonts();
  GlyphAtlas atlas(fonts, 128);  // room for a handful of 40 px ideographs
  const std::u32string text = U"击败敌人任务目标时间爆头超过生命值";
  for (char32_t c : text) atlas.glyph({fonts.resolve(c), 40, 0});
  EXPECT_GE(atlas.generation(), 1u);
  // Seventeen distinct characters were requested, so a smaller count shows that the restart
  // dropped earlier ones, and a count above zero that the page was filled again.
  EXPECT_LT(atlas.glyphCount(), text.size());
  EXPECT_GT(atlas.glyphCount(), 0u);
}

}  // namespace
}  // namespace render::text
