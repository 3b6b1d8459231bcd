#pragma once
// The game's own icon, as the desktop's application menu shows it: painted at any square size.
#include <cstdint>
#include <vector>

namespace render::icons {

// Four straight (not premultiplied) RGBA bytes a pixel, rows from the top, as image files want.
std::vector<uint8_t> applicationIcon(int size);

}  // namespace render::icons
