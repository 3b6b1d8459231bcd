#include "render/text/label_layout.h"

#include <gtest/gtest.h>

#include "text_fixture.h"

namespace render::text {
namespace {

// A caption in a button two lines tall but too narrow for it on one line at its size, at 1.5
// window pixels per reference unit: how each fit lays it out.
TEST(LabelLayoutTest, EachFitWrapsOrShrinksAsItSays) {
  eng::Text label;
  label.text = "FREE: WATCH A VIDEO";
  label.fontSize = 24;
  label.minFontSize = 8;
  const eng::Rect box{0, 0, 240, 96};
  constexpr float kScale = 1.5f;

  struct Case {
    eng::TextFit fit;
    int lines;
    bool shrunk;
  };
  for (const Case& c : {Case{eng::TextFit::Wrap, 2, false}, Case{eng::TextFit::Shrink, 2, false},
                        Case{eng::TextFit::ShrinkToLine, 1, true}}) {
    SCOPED_TRACE(static_cast<int>(c.fit));
    label.fit = c.fit;
    const TextLayout layout = layoutLabel(systemFonts(), label, label.text, box, kScale);
    EXPECT_TRUE(layout.fits);
    EXPECT_EQ(layout.lineCount, c.lines);
    EXPECT_LE(layout.width, box.width);
    EXPECT_EQ(layout.pixelSize < 36, c.shrunk) << layout.pixelSize;
  }

  // Not allowed to shrink far enough, the one-line caption does not wrap: it is reported.
  label.fit = eng::TextFit::ShrinkToLine;
  label.minFontSize = 22;
  const TextLayout tooLong = layoutLabel(systemFonts(), label, label.text, box, kScale);
  EXPECT_FALSE(tooLong.fits);
  EXPECT_EQ(tooLong.lineCount, 1);
  EXPECT_EQ(tooLong.pixelSize, 33);
}

}  // namespace
}  // namespace render::text
