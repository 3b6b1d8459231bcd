#include "render/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace render::text {

namespace {

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool isSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// Characters a line may break on either side of: CJK ideographs, kana, full-width forms.
bool isWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Punctuation that never starts a line.
bool closesLine(char32_t c) {
  constexpr std::u32string_view kClosing = U",.;:!?)]}%'\"，。、；：！？）】」』％…～·";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Characters kept together on one line, and the spaces that follow them (dropped at a break).
struct Segment {
  size_t begin = 0, end = 0;  // characters of the segment
  size_t spacesEnd = 0;       // end of the spaces after it
  bool hardBreakAfter = false;
};

std::vector<Segment> segment(std::u32string_view text) {
  std::vector<Segment> out;
  size_t i = 0;
  while (i < text.size()) {
    Segment s;
    s.begin = i;
    if (text[i] == U'\n') {
      s.end = s.spacesEnd = i;
      s.hardBreakAfter = true;
      out.push_back(s);
      ++i;
      continue;
    }
    if (isWide(text[i]) && !closesLine(text[i])) {
      ++i;
    } else {
      while (i < text.size() && !isSpace(text[i]) && text[i] != U'\n' &&
             !(isWide(text[i]) && !closesLine(text[i])))
        ++i;
    }
    while (i < text.size() && closesLine(text[i])) ++i;  // closing punctuation stays with it
    s.end = i;
    while (i < text.size() && isSpace(text[i])) ++i;
    s.spacesEnd = i;
    out.push_back(s);
  }
  return out;
}

class Measure {
 public:
  Measure(FontSet& fonts, int pixelSize) : fonts_(fonts), size_(pixelSize) {
    for (char32_t d = U'0'; d <= U'9'; ++d)
      digit_ = std::max(digit_, fonts.advance(fonts.resolve(d), pixelSize));
  }
  // The room a character takes on the line, and the offset of its glyph within that room.
  float advance(char32_t c) {
    const float own = fonts_.advance(fonts_.resolve(c), size_);
    return isDigit(c) ? digit_ : own;
  }
  float offset(char32_t c) {
    return isDigit(c) ? (digit_ - fonts_.advance(fonts_.resolve(c), size_)) / 2 : 0;
  }
  float width(std::u32string_view text, size_t begin, size_t end) {
    float w = 0;
    for (size_t i = begin; i < end; ++i) w += advance(text[i]);
    return w;
  }

 private:
  FontSet& fonts_;
  int size_;
  float digit_ = 0;
};

struct Line {
  size_t begin = 0, end = 0;  // characters drawn on it
  float width = 0;
};

TextLayout layoutAt(FontSet& fonts, std::u32string_view text, const TextStyle& style, int pixelSize,
                    float boxWidth, float boxHeight) {
  Measure measure(fonts, pixelSize);
  std::vector<Line> lines;
  bool cutWord = false;
  Line line;
  bool lineOpen = false;
  auto finish = [&] {
    lines.push_back(line);
    lineOpen = false;
  };
  for (const Segment& s : segment(text)) {
    const float word = measure.width(text, s.begin, s.end);
    const float spaces = measure.width(text, s.end, s.spacesEnd);
    if (lineOpen && style.wrap && line.width + word > boxWidth) finish();
    if (!lineOpen) line = {s.begin, s.begin, 0}, lineOpen = true;
    if (style.wrap && word > boxWidth) {
      // One word wider than the box: cut it wherever the box ends.
      cutWord = true;
      for (size_t i = s.begin; i < s.end; ++i) {
        const float a = measure.advance(text[i]);
        if (line.end > line.begin && line.width + a > boxWidth) {
          finish();
          line = {i, i, 0}, lineOpen = true;
        }
        line.end = i + 1;
        line.width += a;
      }
    } else {
      line.end = s.end;
      line.width += word;
    }
    if (s.hardBreakAfter) {
      finish();
      line = {s.spacesEnd + 1, s.spacesEnd + 1, 0}, lineOpen = true;
      continue;
    }
    // Spaces count only when more follows them on the same line.
    line.width += spaces;
    line.end = s.spacesEnd;
  }
  if (lineOpen) lines.push_back(line);

  // Trailing spaces take no room at the end of a line.
  for (Line& l : lines) {
    while (l.end > l.begin && isSpace(text[l.end - 1])) {
      l.width -= measure.advance(text[l.end - 1]);
      --l.end;
    }
  }

  TextLayout out;
  out.pixelSize = pixelSize;
  out.lineCount = static_cast<int>(lines.size());
  const float lineHeight = kLineHeight * static_cast<float>(pixelSize);
  out.height = lineHeight * static_cast<float>(lines.size());
  for (const Line& l : lines) out.width = std::max(out.width, l.width);

  float top = 0;
  if (style.vertical == VerticalAlign::Middle) top = (boxHeight - out.height) / 2;
  if (style.vertical == VerticalAlign::Bottom) top = boxHeight - out.height;
  for (size_t n = 0; n < lines.size(); ++n) {
    const Line& l = lines[n];
    float x = 0;
    if (style.horizontal == HorizontalAlign::Center) x = (boxWidth - l.width) / 2;
    if (style.horizontal == HorizontalAlign::Right) x = boxWidth - l.width;
    const float baseline = std::round(top + lineHeight * static_cast<float>(n) +
                                      kBaseline * static_cast<float>(pixelSize));
    for (size_t i = l.begin; i < l.end; ++i) {
      const char32_t c = text[i];
      if (!isSpace(c)) {
        out.glyphs.push_back({fonts.resolve(c), std::round(x + measure.offset(c)), baseline});
      }
      x += measure.advance(c);
    }
  }
  constexpr float kSlack = 0.5f;  // rounding of the box to whole pixels
  out.fits = !cutWord && out.width <= boxWidth + kSlack && out.height <= boxHeight + kSlack;
  return out;
}

}  // namespace

TextLayout layoutText(FontSet& fonts, std::u32string_view text, const TextStyle& style,
                      float boxWidth, float boxHeight) {
  const int smallest = std::max(1, std::min(style.minPixelSize, style.pixelSize));
  TextLayout layout =
      layoutAt(fonts, text, style, std::max(1, style.pixelSize), boxWidth, boxHeight);
  for (int size = style.pixelSize - 1; !layout.fits && size >= smallest; --size) {
    layout = layoutAt(fonts, text, style, size, boxWidth, boxHeight);
  }
  return layout;
}

}  // namespace render::text
