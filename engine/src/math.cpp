/*
 * Converts colours between float channels and '#' hex text, reading six or eight digits in either
 * case and writing eight uppercase ones.
 */
#include "engine/math.h"

#include <cmath>
#include <cstdio>

namespace eng {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> Color::fromHex(std::string_view text) {
  // Only these two lengths leave whole digit pairs, at most four of them.
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Alpha keeps this 1 when the text has six digits.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int hi = hexDigit(text[1 + i * 2]), lo = hexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::toHex() const {
  auto byte = [](float v) {
    // Clamping first keeps the result within two hex digits; 0.5 gives 127.5, rounded to 128,
    // written as 80.
    return static_cast<int>(std::lround(std::fmin(1.f, std::fmax(0.f, v)) * 255));
  };
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
  return buffer;
}

}  // namespace eng
