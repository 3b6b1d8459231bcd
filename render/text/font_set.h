#pragma once
// The faces the interface draws text with: a primary face and fallbacks, each code point taken
// from the first face that has it. FreeType rasterises at the exact pixel size a label is drawn at.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/text/font_source.h"

namespace render::text {

// One glyph of one face of a set; glyph 0 is the face's missing-glyph box.
struct GlyphRef {
  uint16_t face = 0;
  uint32_t glyph = 0;
  bool operator==(const GlyphRef&) const = default;
};

// A glyph's coverage, one byte a pixel, rows from the top; left and top place it from the pen
// position on the baseline (top counts upwards).
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;
  std::vector<uint8_t> pixels;
};

class FontSet {
 public:
  // Opens the faces in order, the first being the primary; throws std::runtime_error when one
  // cannot be opened or none is given.
  explicit FontSet(const std::vector<FontSource>& faces);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The interface's faces: Noto Sans CJK SC, with WenQuanYi Micro Hei for what it lacks; either
  // one alone when the other is not installed. Throws when neither is.
  static std::unique_ptr<FontSet> system(bool bold = false);

  size_t faceCount() const { return faces_.size(); }
  std::string familyName(uint16_t face) const;

  // The first face holding the code point, or the primary face's missing-glyph box.
  GlyphRef resolve(char32_t codePoint) const;
  // The glyph of that one face (0 when it has none).
  uint32_t glyphIndex(uint16_t face, char32_t codePoint) const;

  // Horizontal advance in pixels at that pixel size, unrounded.
  float advance(GlyphRef glyph, int pixelSize);
  // The glyph's coverage at that size; with an outline, the coverage of a border that many
  // pixels wide around the glyph (drawn beneath it in the outline colour).
  GlyphBitmap rasterise(GlyphRef glyph, int pixelSize, int outlinePx = 0);

 private:
  struct Face;
  void setSize(Face& face, int pixelSize);

  void* library_ = nullptr;  // FT_Library
  std::vector<std::unique_ptr<Face>> faces_;
  std::unordered_map<uint64_t, float> advances_;
};

}  // namespace render::text
