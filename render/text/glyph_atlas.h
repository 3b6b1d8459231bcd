#pragma once
// The glyphs the interface has drawn, rasterised on first use at the pixel size they are drawn at
// and kept on one coverage page (one byte a pixel) for the renderer to upload. When the page is
// full it starts over: every place handed out before is void, which the generation tells.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "render/atlas/atlas_packer.h"
#include "render/text/font_set.h"

namespace render::text {

struct GlyphKey {
  GlyphRef glyph;
  int pixelSize = 0;
  int outlinePx = 0;
  bool operator==(const GlyphKey&) const = default;
};

// Where a glyph's coverage sits on the page, and how it is placed from the pen on the baseline.
struct AtlasGlyph {
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, top = 0;
};

// Pixels of the page, as a rectangle.
struct PageRegion {
  int x = 0, y = 0, width = 0, height = 0;
};

class GlyphAtlas {
 public:
  static constexpr int kDefaultSize = 2048;

  explicit GlyphAtlas(FontSet& fonts, int size = kDefaultSize);

  // The glyph's place, rasterising it first if it is new.
  const AtlasGlyph& glyph(const GlyphKey& key);

  int size() const { return size_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  size_t glyphCount() const { return glyphs_.size(); }
  // Rises each time the page starts over.
  uint64_t generation() const { return generation_; }
  // The part of the page written since the last call (none when nothing was).
  std::optional<PageRegion> takeChanged();

 private:
  struct KeyHash {
    size_t operator()(const GlyphKey& k) const;
  };
  void startOver();

  FontSet& fonts_;
  int size_;
  std::vector<uint8_t> pixels_;
  atlas::AtlasPacker packer_;
  std::unordered_map<GlyphKey, AtlasGlyph, KeyHash> glyphs_;
  uint64_t generation_ = 0;
  std::optional<PageRegion> changed_;
};

}  // namespace render::text
