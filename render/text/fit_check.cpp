/*
 * Lays out the interface for one window size and reports what does not read or is too low to
 * press. Each active label goes through layoutLabel with the text it shows, and the resulting
 * layout is judged; button height is judged separately, so one element can yield two misfits.
 */
#include "render/text/fit_check.h"

#include <algorithm>
#include <sstream>

#include "engine/ui_layout.h"
#include "render/text/label_layout.h"

namespace render::text {

std::vector<Misfit> findMisfits(const eng::Engine& engine, eng::Vec2 window, FontSet& fonts) {
  std::vector<Misfit> misfits;
  for (const eng::UiElement& element : eng::layoutUi(engine, window)) {
    const eng::Object& object = *element.object;
    if (const eng::Text* label = object.get<eng::Text>();
        label && label->isActiveAndEnabled() && !label->text.empty()) {
      const std::string shown = engine.shownText(*label);
      const TextLayout layout = layoutLabel(fonts, *label, shown, element.rect, element.scale);
      // A label authored at 14 is held to 14, not 18. The half pixel below allows for whole-pixel
      // sizes: 18 at scale 1.3 asks for 23.4 but is laid out at 23.
      const float smallest =
          static_cast<float>(std::min(label->fontSize, kSmallestTextSize)) * element.scale;
      const bool tooSmall = static_cast<float>(layout.pixelSize) < smallest - 0.5f;
      const bool missingGlyph =
          std::any_of(layout.glyphs.begin(), layout.glyphs.end(),
                      [](const PlacedGlyph& g) { return g.glyph.glyph == 0; });
      if (!layout.fits || tooSmall || missingGlyph) {
        std::ostringstream what;
        what << '"' << shown << "\" takes " << layout.width << "x" << layout.height << " px in "
             << layout.lineCount << " line(s) at " << layout.pixelSize << " px, in a box of "
             << element.rect.width << "x" << element.rect.height;
        if (tooSmall) what << ", under the smallest size that reads (" << smallest << " px)";
        if (missingGlyph) what << ", with a character none of the fonts has";
        misfits.push_back({object.path(), what.str()});
      }
    }
    if (const eng::Button* button = object.get<eng::Button>();
        button && button->isActiveAndEnabled()) {
      // Back to reference units, so the limit holds at any scale: 60 px at scale 1.25 is 48.
      const float height = element.rect.height / element.scale;
      if (height < kMinButtonHeight - 0.01f) {
        std::ostringstream what;
        what << "button " << height << " reference px high, under " << kMinButtonHeight;
        misfits.push_back({object.path(), what.str()});
      }
    }
  }
  return misfits;
}

}  // namespace render::text
