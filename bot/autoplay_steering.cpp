/*
 * Converts directions to yaw and pitch, and measures or limits the turn between two views.
 */
#include "bot/autoplay_steering.h"

#include <algorithm>
#include <cmath>

namespace bot {

ViewAngles anglesOf(eng::Vec3 forward) {
  eng::Vec3 euler = eng::eulerFacing(forward);
  return {euler.y, euler.x};
}

ViewAngles anglesTowards(eng::Vec3 eye, eng::Vec3 point) {
  return anglesOf(point - eye);
}

// Comparing directions makes yaws of 359 and 1 lie 2 degrees apart; the clamp keeps rounding from
// pushing acos out of its domain.
float angleBetween(ViewAngles a, ViewAngles b) {
  eng::Vec3 first = eng::forwardFromEuler({a.pitch, a.yaw, 0});
  eng::Vec3 second = eng::forwardFromEuler({b.pitch, b.yaw, 0});
  return std::acos(std::clamp(first.dot(second), -1.f, 1.f)) * eng::kRadToDeg;
}

ViewAngles turnTowards(ViewAngles current, ViewAngles wanted, float maxDegrees) {
  // From 350 to 10 the difference of -340 becomes a turn of 20.
  float yaw = std::remainder(wanted.yaw - current.yaw, 360.f);
  float pitch = wanted.pitch - current.pitch;
  float whole = std::hypot(yaw, pitch);
  if (whole <= maxDegrees || whole <= 0) return {yaw, pitch};
  float share = std::max(maxDegrees, 0.f) / whole;
  return {yaw * share, pitch * share};
}

}  // namespace bot
