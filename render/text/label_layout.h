#pragma once
// A scene's label laid out in its rectangle on a window: the one mapping from a Text's authored
// size, alignment and fit to pixels, shared by the renderer and the check that every label fits.
#include "engine/math.h"
#include "engine/ui.h"
#include "render/text/text_layout.h"

namespace render::text {

// The label's style at that scale (window pixels per reference unit): sizes rounded to whole
// pixels, so glyphs are rasterised at exactly the size they are drawn at.
TextStyle labelStyle(const eng::Text& label, float scale);

// The label laid out with shown, the text it shows on screen (eng::Engine::shownText).
TextLayout layoutLabel(FontSet& fonts, const eng::Text& label, std::string_view shown,
                       const eng::Rect& rect, float scale);

}  // namespace render::text
