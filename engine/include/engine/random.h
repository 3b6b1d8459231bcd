#pragma once
// Game randomness. A given seed yields the same sequence on every compiler and standard library:
// the engine (std::mt19937) is fixed by the C++ standard, and the bounded integers and floats are
// drawn by our own code because std's distributions differ between library vendors.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  // Seeded from std::random_device.
  Random();
  explicit Random(uint32_t seed) : engine_(seed) {}

  void seed(uint32_t seed) { engine_.seed(seed); }
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // Uniform in [0, 1).
  float value01();

 private:
  std::mt19937 engine_;
};

}  // namespace eng
