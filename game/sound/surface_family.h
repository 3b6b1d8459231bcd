#pragma once
// Materials grouped by how they sound when struck or walked on.
#include <span>
#include <string_view>

namespace sound {

enum class Surface { Hard, Metal, Wood, Dirt, Snow, Water, Glass, Soft, Flesh };

Surface impactFamily(std::string_view material);
// Walking: glass and cloth never make up a floor, so they count as hard ground.
Surface groundFamily(std::string_view material);
std::string_view familyName(Surface surface);

// The families with a clip of their own.
std::span<const Surface> impactFamilies();
std::span<const Surface> groundFamilies();

}  // namespace sound
