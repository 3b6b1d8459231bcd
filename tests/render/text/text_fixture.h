#pragma once
// The interface's own fonts, opened once for all text tests, and a way to see what a layout draws.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "render/text/font_set.h"
#include "render/text/glyph_atlas.h"
#include "render/text/text_layout.h"

namespace render::text {

inline FontSet& systemFonts() {
  static std::unique_ptr<FontSet> fonts = FontSet::system();
  return *fonts;
}

// Coverage of a width x height box after drawing the layout's glyphs from the atlas into it.
inline std::vector<uint8_t> drawLayout(GlyphAtlas& atlas, const TextLayout& layout, int width,
                                       int height) {
  std::vector<uint8_t> box(static_cast<size_t>(width) * height, 0);
  for (const PlacedGlyph& g : layout.glyphs) {
    const AtlasGlyph& a = atlas.glyph({g.glyph, layout.pixelSize, 0});
    const int x0 = static_cast<int>(g.x) + a.left, y0 = static_cast<int>(g.y) - a.top;
    for (int row = 0; row < a.height; ++row) {
      for (int col = 0; col < a.width; ++col) {
        const int x = x0 + col, y = y0 + row;
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        uint8_t& dst = box[static_cast<size_t>(y) * width + x];
        const uint8_t src =
            atlas.pixels()[static_cast<size_t>(a.y + row) * atlas.size() + a.x + col];
        dst = std::max(dst, src);
      }
    }
  }
  return box;
}

}  // namespace render::text
