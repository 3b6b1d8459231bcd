/*
 * Translates a label's authored settings into a TextStyle in window pixels and hands it to
 * layoutText, which starts at pixelSize and steps down to minPixelSize until the text fits. The
 * rectangle has to be in window pixels too, since only the font sizes are scaled here.
 */
#include "render/text/label_layout.h"

#include <cmath>

#include "render/text/utf8.h"

namespace render::text {

namespace {

HorizontalAlign horizontalOf(eng::TextAlign align) {
  switch (align) {
    case eng::TextAlign::TopLeft:
    case eng::TextAlign::Left:
    case eng::TextAlign::BottomLeft:
      return HorizontalAlign::Left;
    case eng::TextAlign::TopRight:
    case eng::TextAlign::Right:
    case eng::TextAlign::BottomRight:
      return HorizontalAlign::Right;
    // Top and Bottom name no side, so they end up centred here, as Left and Right end up in the
    // middle in verticalOf.
    default:
      return HorizontalAlign::Center;
  }
}

VerticalAlign verticalOf(eng::TextAlign align) {
  switch (align) {
    case eng::TextAlign::TopLeft:
    case eng::TextAlign::Top:
    case eng::TextAlign::TopRight:
      return VerticalAlign::Top;
    case eng::TextAlign::BottomLeft:
    case eng::TextAlign::Bottom:
    case eng::TextAlign::BottomRight:
      return VerticalAlign::Bottom;
    default:
      return VerticalAlign::Middle;
  }
}

int pixels(int referenceSize, float scale) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(referenceSize) * scale)));
}

}  // namespace

TextStyle labelStyle(const eng::Text& label, float scale) {
  TextStyle style;
  style.pixelSize = pixels(label.fontSize, scale);
  // Equal sizes leave layoutText nothing to step down to, so a Wrap label is laid out once and may
  // not fit.
  style.minPixelSize =
      label.fit == eng::TextFit::Wrap ? style.pixelSize : pixels(label.minFontSize, scale);
  style.horizontal = horizontalOf(label.align);
  style.vertical = verticalOf(label.align);
  style.wrap = label.fit != eng::TextFit::ShrinkToLine;
  return style;
}

TextLayout layoutLabel(FontSet& fonts, const eng::Text& label, std::string_view shown,
                       const eng::Rect& rect, float scale) {
  return layoutText(fonts, decodeUtf8(shown), labelStyle(label, scale), rect.width, rect.height);
}

}  // namespace render::text
