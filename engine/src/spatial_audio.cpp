/*
 * Computes left and right volume for a sound from its distance and its direction relative to the
 * listener.
 */
#include "engine/spatial_audio.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kPanWidth = 0.85f;  // 1 would silence the far ear entirely
constexpr float kQuarterPi = 0.785398163f;
constexpr float kSqrt2 = 1.41421356f;
}  // namespace

float distanceGain(float distance, const Falloff& falloff) {
  if (distance <= falloff.near) return 1;
  if (distance >= falloff.far) return 0;
  float fade = (falloff.far - distance) / (falloff.far - falloff.near);
  // With near 2 and far 10, distance 4 gives 0.5 * 0.75 = 0.375.
  return falloff.near / distance * fade;
}

StereoGain positionalGain(const Listener& listener, Vec3 source, const Falloff& falloff) {
  Vec3 offset = source - listener.position;
  float gain = distanceGain(offset.length(), falloff);
  Vec3 right = listener.up.cross(listener.forward).normalized();
  float pan = offset.normalized().dot(right) * kPanWidth;  // -1 left to 1 right
  float angle = (pan + 1) * kQuarterPi;
  // Straight ahead both ears get full gain; fully right, the left keeps about 0.17 and the right
  // is capped at 1.
  return {gain * std::min(1.0f, kSqrt2 * std::cos(angle)),
          gain * std::min(1.0f, kSqrt2 * std::sin(angle))};
}

}  // namespace eng
