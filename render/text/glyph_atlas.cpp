/*
 * Looks a glyph up by its key and, on a miss, rasterises it, packs it and copies its coverage into
 * the page. When there is no room the page is wiped and packed afresh, and the raised generation_
 * tells callers that their stored places are void. changed_ gathers the written area until
 * takeChanged hands it over and clears it.
 */
#include "render/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace render::text {

namespace {

// Empty texels around each glyph, so linear filtering never picks up a neighbour.
constexpr int kPadding = 1;

// The smallest rectangle around both: {10, 10, 5, 5} and {20, 12, 4, 8} give {10, 10, 14, 10}.
PageRegion unite(const std::optional<PageRegion>& a, PageRegion b) {
  if (!a) return b;
  const int x0 = std::min(a->x, b.x), y0 = std::min(a->y, b.y);
  const int x1 = std::max(a->x + a->width, b.x + b.width);
  const int y1 = std::max(a->y + a->height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& k) const {
  uint64_t h = k.glyph.glyph;
  h = h * 1000003u ^ k.glyph.face;
  h = h * 1000003u ^ static_cast<uint64_t>(k.pixelSize);
  h = h * 1000003u ^ static_cast<uint64_t>(k.outlinePx);
  return static_cast<size_t>(h);
}

GlyphAtlas::GlyphAtlas(FontSet& fonts, int size)
    : fonts_(fonts),
      size_(size),
      pixels_(static_cast<size_t>(size) * size, 0),
      packer_(size, size) {}

void GlyphAtlas::startOver() {
  glyphs_.clear();
  packer_.reset();
  std::fill(pixels_.begin(), pixels_.end(), 0);
  changed_ = PageRegion{0, 0, size_, size_};
  ++generation_;
}

// The reference holds until a later call starts the page over and clears the map; merely adding
// glyphs leaves it valid.
const AtlasGlyph& GlyphAtlas::glyph(const GlyphKey& key) {
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  const GlyphBitmap bitmap = fonts_.rasterise(key.glyph, key.pixelSize, key.outlinePx);
  AtlasGlyph placed{0, 0, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
  if (bitmap.width > 0 && bitmap.height > 0) {
    auto spot = packer_.place(bitmap.width + kPadding, bitmap.height + kPadding);
    if (!spot) {
      startOver();
      spot = packer_.place(bitmap.width + kPadding, bitmap.height + kPadding);
    }
    if (spot) {
      placed.x = spot->x;
      placed.y = spot->y;
      for (int row = 0; row < bitmap.height; ++row) {
        std::memcpy(pixels_.data() + static_cast<size_t>(placed.y + row) * size_ + placed.x,
                    bitmap.pixels.data() + static_cast<size_t>(row) * bitmap.width, bitmap.width);
      }
      changed_ = unite(changed_, {placed.x, placed.y, bitmap.width, bitmap.height});
    } else {
      placed.width = placed.height = 0;  // larger than the whole page: drawn as nothing
    }
  }
  // Glyphs without pixels are stored too, so a space is not rasterised at each use.
  return glyphs_.emplace(key, placed).first->second;
}

std::optional<PageRegion> GlyphAtlas::takeChanged() {
  std::optional<PageRegion> region = changed_;
  changed_.reset();
  return region;
}

}  // namespace render::text
