/*
 * Reads the sequence length from the lead byte, gathers six bits from each byte after it, and
 * checks the finished code point before accepting it.
 */
#include "render/text/utf8.h"

namespace render::text {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t cp = 0;
    char32_t smallest = 0;  // overlong forms below this are malformed
    if (lead < 0x80) {
      length = 1, cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, cp = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, cp = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, cp = lead & 0x07, smallest = 0x10000;
    }
    // Tested before the loop, so it cannot read past the end; a continuation byte in lead position
    // leaves length at 0 and fails here.
    bool ok = length > 0 && i + length <= text.size();
    for (int k = 1; ok && k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      ok = isContinuation(byte);
      // E4 B8 AD builds up as 0x4, 0x138, 0x4E2D.
      cp = (cp << 6) | (byte & 0x3F);
    }
    ok = ok && cp >= smallest && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    if (ok) {
      out.push_back(cp);
      i += length;
    } else {
      out.push_back(kReplacement);
      // Stepping a single byte lets a valid character right after a bad byte still be read.
      ++i;
    }
  }
  return out;
}

}  // namespace render::text
