#pragma once
// Lines of a label laid out in its box: wrapped at spaces and between Chinese characters (never
// before closing punctuation), aligned, and shrunk step by step when allowed until it fits. Digits
// take one width, so balances and timers do not jitter as they count.
#include <string_view>
#include <vector>

#include "render/text/font_set.h"

namespace render::text {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  int pixelSize = 24;
  int minPixelSize = 24;  // below pixelSize: the size may shrink down to this until the text fits
  HorizontalAlign horizontal = HorizontalAlign::Center;
  VerticalAlign vertical = VerticalAlign::Middle;
  bool wrap = true;
};

// A glyph's pen position on its baseline, in pixels from the box's top left (y down).
struct PlacedGlyph {
  GlyphRef glyph;
  float x = 0, y = 0;
};

struct TextLayout {
  int pixelSize = 0;  // the size the text was laid out at
  std::vector<PlacedGlyph> glyphs;
  float width = 0, height = 0;  // of the widest line, and of all lines
  int lineCount = 0;
  // Every line within the box's width, all lines within its height, and no word cut in two.
  bool fits = true;
};

// Line height, and where the baseline sits in a line, as fractions of the pixel size: the em box
// of a Chinese face (0.88 above the baseline, 0.12 below) centred in the line.
inline constexpr float kLineHeight = 1.2f;
inline constexpr float kBaseline = 0.98f;

TextLayout layoutText(FontSet& fonts, std::u32string_view text, const TextStyle& style,
                      float boxWidth, float boxHeight);

}  // namespace render::text
