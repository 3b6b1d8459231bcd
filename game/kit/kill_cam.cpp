/*
 * Places the mission's bullet on the line of the shot and switches it on. The mission must accept
 * the aim before anything is moved, so a refused launch leaves the bullet and the slow motion
 * untouched.
 */
#include "game/kit/kill_cam.h"

#include <algorithm>

#include "game/kit/enemy.h"
#include "game/kit/hierarchy.h"
#include "game/kit/mission_link.h"
#include "game/kit/slow_motion.h"

namespace kit {

namespace {
// Never start inside the shooter's own capsule.
constexpr float kMinimumStart = 1;
}  // namespace

void KillCam::describe(eng::TypeBuilder<KillCam>& t) {
  t.field("bullet", &KillCam::bullet).field("approach", &KillCam::approach);
}

bool KillCam::launch(eng::Object& struckPart, eng::Vec3 eye) {
  eng::Object* object = bullet.get();
  MissionLink* mission = linkedMission();
  if (!object || !mission || object->activeSelf()) return false;
  Enemy* enemy = inSelfOrParents<Enemy>(struckPart);
  if (!mission->aimKillCamBullet(*object, struckPart, enemy ? enemy->object() : struckPart))
    return false;

  eng::Vec3 target = struckPart.transform().position();
  eng::Vec3 line = target - eye;
  // From 10 units away with an approach of 4 the bullet starts 6 from the eye. From 3 away the
  // minimum of 1 applies, and from 0.5 the cap below keeps it from starting beyond the target.
  float start = std::max(kMinimumStart, line.length() - approach);
  object->transform().setPosition(eye + line.normalized() * std::min(start, line.length()));
  object->transform().lookAt(target);

  // The bullet's clock takes over from the head-shot slow motion.
  if (SlowMotion* slowMotion = sibling<SlowMotion>()) slowMotion->handOver();
  object->setActive(true);
  return true;
}

}  // namespace kit
