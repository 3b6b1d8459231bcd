/*
 * Moves a camera along a spline through its shots. Each update adds the frame's game time to the
 * clock, at() turns the clock into a position and a look-at point, and place() writes both to the
 * transform.
 */
#include "game/mission/cut_scene_flight.h"

#include <algorithm>

namespace mission {

namespace {

// Through b at t = 0 and c at t = 1, leaving and arriving along the neighbours a and d.
eng::Vec3 catmullRom(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Vec3 d, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (b * 2 + (c - a) * t + (a * 2 - b * 5 + c * 4 - d) * t2 + (b * 3 - a - c * 3 + d) * t3) *
         0.5f;
}

}  // namespace

void CutSceneFlight::describe(eng::TypeBuilder<CutSceneFlight>& t) {
  t.field("seconds", &CutSceneFlight::seconds).field("time", &CutSceneFlight::time);
}

CutSceneFlight::Shot CutSceneFlight::at(float when) const {
  if (path.empty()) return {};
  if (path.size() == 1 || seconds <= 0) return path.back();
  // With four shots over 18 seconds, 9 seconds gives 1.5: halfway from the second shot to the
  // third.
  const float along = std::clamp(when / seconds, 0.f, 1.f) * static_cast<float>(path.size() - 1);
  // The cap keeps a next shot available: at the end of four shots, i is 2 and t is 1, exactly the
  // last shot.
  const size_t i = std::min(static_cast<size_t>(along), path.size() - 2);
  const float t = along - static_cast<float>(i);
  auto shot = [&](size_t k) { return path[std::min(k, path.size() - 1)]; };
  const Shot a = shot(i == 0 ? 0 : i - 1), b = shot(i), c = shot(i + 1), d = shot(i + 2);
  return {catmullRom(a.position, b.position, c.position, d.position, t),
          catmullRom(a.lookAt, b.lookAt, c.lookAt, d.lookAt, t)};
}

void CutSceneFlight::onStart() {
  place();
}

void CutSceneFlight::onUpdate() {
  time += engine().time().deltaTime();
  place();
}

void CutSceneFlight::place() {
  const Shot now = at(time);
  eng::Transform& t = object().transform();
  t.setPosition(now.position);
  t.lookAt(now.lookAt);
}

}  // namespace mission
