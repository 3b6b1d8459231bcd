// Build step: writes the game's icon as a PNG of the size asked, for the desktop's icon theme.
//   write_app_icon SIZE FILE
#include <cstdio>
#include <cstdlib>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "render/icons/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[1]) <= 0) {
    std::fprintf(stderr, "usage: write_app_icon SIZE FILE\n");
    return 2;
  }
  const int size = std::atoi(argv[1]);
  const auto pixels = render::icons::applicationIcon(size);
  if (!stbi_write_png(argv[2], size, size, 4, pixels.data(), size * 4)) {
    std::fprintf(stderr, "write_app_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
