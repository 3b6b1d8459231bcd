#include "engine/random.h"

namespace eng {

Random::Random() : engine_(std::random_device{}()) {}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) -
                                          static_cast<int64_t>(minInclusive));
  // Lemire's multiply-shift with rejection: the high half of draw * span is uniform in
  // [0, span) once the few low halves that would favour some results are redrawn.
  uint64_t product = static_cast<uint64_t>(engine_()) * span;
  if (static_cast<uint32_t>(product) < span) {
    const uint32_t threshold = (0u - span) % span;
    while (static_cast<uint32_t>(product) < threshold) {
      product = static_cast<uint64_t>(engine_()) * span;
    }
  }
  return static_cast<int>(minInclusive + static_cast<int64_t>(product >> 32));
}

float Random::value01() {
  // 24 random bits fill a float's mantissa exactly, so 1.0 is never reached.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace eng
