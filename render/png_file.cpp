#include "render/png_file.h"

#include <stb/stb_image_write.h>

#include <cstdio>

namespace render {

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return false;
  // Encoded in memory first, so a write the disk refuses (a full one) is seen: the encoder's own
  // file writer does not look at what closing the file says.
  std::vector<unsigned char> png;
  auto append = [](void* to, void* data, int size) {
    auto* bytes = static_cast<unsigned char*>(data);
    static_cast<std::vector<unsigned char>*>(to)->insert(
        static_cast<std::vector<unsigned char>*>(to)->end(), bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  return (std::fclose(file) == 0) && written;
}

}  // namespace render
