#pragma once
// The game writes its labels as UTF-8; layout works on code points.
#include <string>
#include <string_view>

namespace render::text {

// The code points of text; a malformed sequence reads as U+FFFD, one per bad byte.
std::u32string decodeUtf8(std::string_view text);

}  // namespace render::text
