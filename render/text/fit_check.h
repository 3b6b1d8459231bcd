#pragma once
// The check that the interface reads on every screen size: each shown label fits its rectangle
// (wrapping and shrinking as it is allowed to) without shrinking past the smallest size that
// reads, in the text it shows (the player's language) with every character in the fonts, and each
// shown button is tall enough to hit.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "render/text/font_set.h"

namespace render::text {

// Buttons lower than this, in reference units, are too small for a finger.
inline constexpr float kMinButtonHeight = 48;

// Text shrunk below this, in reference units (the small size of the interface's type), no longer
// reads; a label drawn smaller on purpose may stay at its own size.
inline constexpr int kSmallestTextSize = 18;

struct Misfit {
  std::string path;  // the object's path in its scene
  std::string what;  // what is wrong, with the figures
};

// Everything shown on a window of that size that does not fit.
std::vector<Misfit> findMisfits(const eng::Engine& engine, eng::Vec2 window, FontSet& fonts);

}  // namespace render::text
