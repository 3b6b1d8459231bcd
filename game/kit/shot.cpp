#include "game/kit/shot.h"

#include <cmath>

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/effects.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/hierarchy.h"
#include "game/kit/hit_part.h"
#include "game/kit/kill_cam.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"
#include "game/kit/player_hit.h"
#include "game/kit/ragdoll.h"
#include "game/kit/slow_motion.h"
#include "game/kit/weapon.h"
#include "game/sound/clip_names.h"
#include "game/sound/world_sounds.h"

namespace kit {

namespace {
constexpr int kFirstSniperNumber = 6;
constexpr float kGunfireHeard = 35;  // enemies this close to the shooter hear the shot
constexpr float kSniperHeard = 80;   // ... and a sniper rifle's report carries farther
}  // namespace

eng::Vec3 spreadDirection(eng::Vec3 aim, float spreadDegrees, eng::Random& random) {
  aim = aim.normalized();
  if (spreadDegrees <= 0) return aim;
  // Any axis across the aim will do; pick one that is not parallel to it.
  eng::Vec3 helper = std::fabs(aim.y) < 0.9f ? eng::Vec3{0, 1, 0} : eng::Vec3{1, 0, 0};
  eng::Vec3 side = aim.cross(helper).normalized();
  eng::Vec3 up = side.cross(aim);
  // Uniform over the disc of the cone's end, so a wider spread scatters evenly.
  float radius = std::tan(spreadDegrees * eng::kDegToRad) * std::sqrt(random.value01());
  float turn = 2 * 3.14159265f * random.value01();
  return (aim + side * (radius * std::cos(turn)) + up * (radius * std::sin(turn))).normalized();
}

namespace {

constexpr int kTracerEvery = 3;  // one automatic shot in three leaves a tracer

// The flash at the muzzle, a tracer on a share of the shots (every sniper shot) and the strike.
void showShot(const Weapon& weapon, eng::Vec3 direction, eng::Vec3 end) {
  eng::Engine& engine = weapon.engine();
  const eng::Object* muzzle = weapon.object().findInChildren("Muzzle");
  const eng::Vec3 from = (muzzle ? *muzzle : weapon.object()).transform().position();
  effects::muzzleFlash(engine, from, direction, layers::kViewModel,
                       weapon.number() >= kFirstSniperNumber);
  if (weapon.number() >= kFirstSniperNumber || weapon.shotsFired() % kTracerEvery == 1)
    effects::tracer(engine, from + direction * 1.5f, end);
}

}  // namespace

void shoot(const Weapon& weapon, float spreadDegrees) {
  eng::Engine& engine = weapon.engine();
  const eng::Object* camera = weapon.aimCamera.get();
  const eng::Transform& aim = camera ? camera->transform() : weapon.object().transform();
  eng::Vec3 origin = aim.position();
  eng::Vec3 direction = spreadDirection(aim.forward(), spreadDegrees, engine.random());
  Player* player = inSelfOrParents<Player>(weapon.object());
  makeNoise(engine, origin, weapon.canZoom() ? kSniperHeard : kGunfireHeard);

  auto hit = eng::raycast(engine, origin, direction, weapon.range, layers::kShotMask,
                          player ? eng::ObjectRef(player->object()) : eng::ObjectRef());
  eng::Object* struck = hit ? hit->object.get() : nullptr;
  HitPart* part = struck ? struck->get<HitPart>() : nullptr;
  suppressAlong(engine, origin, hit ? hit->point : origin + direction * weapon.range);
  showShot(weapon, direction, hit ? hit->point : origin + direction * weapon.range);
  if (!struck) return;
  const eng::MeshRenderer* look = inSelfOrParents<eng::MeshRenderer>(*struck);
  const std::string material = look ? look->material : std::string();
  sound::playAt(engine, sound::clips::impact(material), hit->point);
  effects::impact(engine, hit->point, -direction,
                  part ? sound::Surface::Flesh : sound::impactFamily(material));
  if (!part) {
    // The level keeps the hole; a moving thing (a barrel knocked over) would leave it hanging.
    if (struck->layer() == layers::kLevel && sound::impactFamily(material) != sound::Surface::Water)
      effects::bulletHole(engine, hit->point, hit->normal);
    return;
  }
  strike(weapon, *part, PlayerHit{static_cast<float>(weapon.damage), hit->distance, false}, origin,
         direction, hit->point);
}

void strike(const Weapon& weapon, HitPart& part, const PlayerHit& hit, eng::Vec3 origin,
            eng::Vec3 direction, eng::Vec3 point) {
  Enemy* enemy = part.enemy();
  if (!enemy) return;
  Player* player = inSelfOrParents<Player>(weapon.object());
  SlowMotion* slowMotion = player ? player->sibling<SlowMotion>() : nullptr;
  HitOutcome outcome = hitEnemy(*enemy, &part, hit, slowMotion);
  if (player) player->lastStrikeAt = weapon.engine().time().realTime();
  if (!outcome.killed) return;
  // The sniper shot that completes the mission is watched from the bullet; its impact throws
  // the body instead of this shot.
  if (weapon.number() >= kFirstSniperNumber && outcome.reachedKillTarget && player) {
    KillCam* killCam = player->sibling<KillCam>();
    if (killCam && killCam->launch(part.object(), origin)) return;
  }
  ragdollDeath(*enemy, inSelfOrParents<eng::Rigidbody>(part.object()), weapon.force, direction,
               point);
}

}  // namespace kit
