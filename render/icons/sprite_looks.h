#pragma once
// How each picture a scene names is drawn: an icon from the atlas (stretched over its rectangle,
// or kept to its shape and centred), or a panel shape drawn at any size (a rounded plate with an
// edge, in the interface's palette), so that backgrounds stay crisp on every screen.
#include <string_view>

#include "engine/assets.h"
#include "render/icons/canvas.h"

namespace render::icons {

struct SpriteLook {
  enum class Kind { Icon, Plate };
  Kind kind = Kind::Icon;
  // Icon: the atlas entry of the sprite's name, kept to its shape unless stretched; covered: what
  // the shape leaves of the rectangle is filled with black (the scope's frame).
  bool stretch = false;
  bool cover = false;
  // Plate: fill and edge colours, corner radius and edge width in reference units.
  Rgba fill, edge;
  float radius = 0, edgeWidth = 0;
};

SpriteLook spriteLook(std::string_view sprite);

// The panel shapes as entries of the asset registry, each with what it looks like.
inline constexpr const char* kPlateShapes = "panel shapes";
void registerPlates(eng::AssetRegistry& registry);

}  // namespace render::icons
