#pragma once
// Writing a frame to a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace render {

// rgba: width × height pixels, top row first. Returns false when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace render
