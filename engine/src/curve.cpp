/*
 * Keys are kept sorted by time, and evaluate needs that order to binary-search the two keys around
 * a time and blend them with a cubic Hermite curve. Outside the keys the end values hold.
 */
#include "engine/curve.h"

#include <algorithm>

namespace eng {
namespace {

bool earlier(const Keyframe& a, const Keyframe& b) {
  return a.time < b.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys of equal time keep their given order; addKey likewise inserts after its
  // equals.
  std::stable_sort(keys_.begin(), keys_.end(), earlier);
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  // Two keys at one time would divide by zero here, so they get a flat slope.
  const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

void AnimationCurve::addKey(const Keyframe& key) {
  keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, earlier), key);
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // Written as "not after" so a NaN time also lands on the first key.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;

  // The checks above leave a time strictly between the end keys, so `after` has a key before it
  // and is never end().
  const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                      [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& a = *(after - 1);
  const Keyframe& b = *after;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are slopes per unit of time, hence the factor span. At s = 0.5 both values weigh 0.5
  // and the tangents 0.125 and -0.125.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace eng
