#include "render/png_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

// A write the disk refuses is a failed screenshot, not a saved one.
TEST(PngFile, AWriteTheDiskRefusesIsReportedAsFailed) {
  const std::vector<uint8_t> pixels(4 * 4 * 4, 200);
  EXPECT_FALSE(render::writePng("/dev/full", 4, 4, pixels));
  EXPECT_FALSE(render::writePng("/nonexistent-folder/shot.png", 4, 4, pixels));
  const std::filesystem::path good = std::filesystem::temp_directory_path() /
                                     ("png_file_test-" + std::to_string(getpid()) + ".png");
  EXPECT_TRUE(render::writePng(good.string(), 4, 4, pixels));
  EXPECT_GT(std::filesystem::file_size(good), 8u);
  std::filesystem::remove(good);
}

}  // namespace
