#include "game/kit/ragdoll.h"

#include "engine/physics.h"
#include "game/kit/enemy.h"

namespace kit {

namespace {
// A throw lifts a little as well as pushing, so the body leaves the ground.
constexpr float kLift = 0.35f;
}  // namespace

void ragdollDeath(Enemy& enemy, eng::Rigidbody* struck, float force, eng::Vec3 direction,
                  eng::Vec3 point) {
  enemy.dieUncounted();
  eng::Rigidbody* body = struck ? struck : enemy.sibling<eng::Rigidbody>();
  if (!body) return;
  body->setKinematic(false);
  body->setFreezeRotation(false);
  eng::Vec3 push = (direction.normalized() + eng::Vec3{0, kLift, 0}).normalized() * force;
  body->addImpulse(push, point - body->object().transform().position());
}

}  // namespace kit
