#pragma once
// A value that changes over time along keyframes: a recoil, a fade, a door swinging. Between two
// keys the value follows a cubic Hermite segment shaped by the keys' tangents; before the first
// key and after the last it holds that key's value.
#include <vector>

namespace eng {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes (value per second) arriving at and leaving the key.
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Starts and ends at rest (zero tangents).
  static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve linear(float t0, float v0, float t1, float v1);

  // Keeps the keys ordered by time; a key at an existing time goes after it.
  void addKey(const Keyframe& key);
  const std::vector<Keyframe>& keys() const { return keys_; }

  // 0 for a curve with no keys.
  float evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace eng
