#pragma once
// The painted icons as entries of the asset registry: each sprite name, made by the icon painter
// at its size in pixels.
#include "engine/assets.h"

namespace render::icons {

inline constexpr const char* kIconPainter = "icon painter";

void registerIcons(eng::AssetRegistry& registry);

}  // namespace render::icons
