/*
 * Checks that the pixels fill the frame, then has stb encode and write them.
 */
#include "render/png_file.h"

#include <stb/stb_image_write.h>

namespace render {

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  // Widened before multiplying, so the byte count cannot overflow int.
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace render
