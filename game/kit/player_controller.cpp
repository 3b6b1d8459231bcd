/*
 * Turns the view in onUpdate and sets the body's velocity in onFixedUpdate, both from the same
 * player actions, which count only while the player can act. Horizontal speed is replaced at each
 * physics step, so a walk builds no momentum, while vertical speed starts from what the body
 * already has. A jump or a hop onto a ledge also needs ground under the capsule, found by a
 * downward ray.
 */
#include "game/kit/player_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "game/controls/player_actions.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"

namespace kit {

namespace {
constexpr float kGravity = 9.81f;  // the physics world's pull, metres per second squared
}  // namespace

void PlayerController::describe(eng::TypeBuilder<PlayerController>& t) {
  t.field("view", &PlayerController::view)
      .field("eye", &PlayerController::eye)
      .field("walkSpeed", &PlayerController::walkSpeed)
      .field("sprintSpeed", &PlayerController::sprintSpeed)
      .field("jumpSpeed", &PlayerController::jumpSpeed)
      .field("maxPitch", &PlayerController::maxPitch)
      .field("groundProbe", &PlayerController::groundProbe)
      .field("stepHeight", &PlayerController::stepHeight);
  t.property("grounded", &PlayerController::grounded);
}

// Input needs a living Player on the same object and running time, so a time scale of 0 freezes
// the view as well as the walk.
bool PlayerController::canAct() const {
  const Player* player = sibling<Player>();
  return player && player->alive() && engine().time().timeScale() > 0;
}

bool PlayerController::grounded() const {
  const auto* capsule = sibling<eng::CapsuleCollider>();
  if (!capsule) return false;
  eng::Vec3 centre = object().transform().position() + capsule->center();
  float reach = capsule->height() / 2 + groundProbe;
  auto below = eng::raycast(engine(), centre, {0, -1, 0}, reach,
                            layers::bit(layers::kLevel) | layers::bit(layers::kEnemyPart),
                            eng::ObjectRef(object()));
  return below.has_value();
}

void PlayerController::onUpdate() {
  if (!canAct()) return;
  const controls::Actions& input = controls::actionsOf(*this);
  if (eng::Object* yaw = view.get()) {
    eng::Vec3 e = yaw->transform().localEulerAngles();
    yaw->transform().setLocalEulerAngles({e.x, e.y + input.lookX, e.z});
  }
  if (eng::Object* pitch = eye.get()) {
    eng::Vec3 e = pitch->transform().localEulerAngles();
    float x = std::clamp(e.x + input.lookY, -maxPitch, maxPitch);
    pitch->transform().setLocalEulerAngles({x, e.y, e.z});
  }
}

// Three rays measure the ledge: one just above the feet must hit, one just above step height must
// pass, and one dropped from that second ray's end finds the top. With the default stepHeight of
// 0.35 the drop starts 0.40 above the feet and is 0.40 long, so it ends level with them.
float PlayerController::stepUp(eng::Vec3 walk) const {
  const auto* capsule = sibling<eng::CapsuleCollider>();
  if (!capsule || !grounded()) return 0;
  constexpr float kLook = 0.2f;  // how far past the capsule's edge a ledge is looked for
  eng::Vec3 centre = object().transform().position() + capsule->center();
  float feet = centre.y - capsule->height() / 2;
  eng::Vec3 ahead = walk.normalized();
  float reach = capsule->radius() + kLook;
  uint32_t level = layers::bit(layers::kLevel);
  eng::ObjectRef self(object());
  eng::Vec3 shin{centre.x, feet + 0.05f, centre.z};
  if (!eng::raycast(engine(), shin, ahead, reach, level, self)) return 0;  // nothing in the way
  eng::Vec3 knee{centre.x, feet + stepHeight + 0.05f, centre.z};
  if (eng::raycast(engine(), knee, ahead, reach, level, self)) return 0;  // higher than a step
  auto tread =
      eng::raycast(engine(), knee + ahead * reach, {0, -1, 0}, stepHeight + 0.05f, level, self);
  if (!tread) return 0;
  float rise = tread->point.y - feet;
  if (rise <= 0.01f) return 0;
  // A hop just high enough to clear the ledge, walked on over it.
  constexpr float kClearance = 0.05f;
  // A take-off speed v rises v * v / (2 * g), solved here for v: a ledge of 0.3 needs a height of
  // 0.35 and gives about 2.62.
  return std::sqrt(2 * kGravity * (rise + kClearance));
}

void PlayerController::onFixedUpdate() {
  auto* body = sibling<eng::Rigidbody>();
  if (!body) return;
  eng::Vec3 velocity = body->velocity();
  eng::Vec3 walk;
  bool acting = canAct();
  if (acting) {
    const controls::Actions& input = controls::actionsOf(*this);
    const eng::Object* yaw = view.get();
    const eng::Transform& facing = yaw ? yaw->transform() : object().transform();
    // Walk on the ground plane whatever the view's tilt.
    eng::Vec3 forward = eng::Vec3{facing.forward().x, 0, facing.forward().z}.normalized();
    eng::Vec3 right = eng::Vec3{facing.right().x, 0, facing.right().z}.normalized();
    eng::Vec3 wish =
        forward * std::clamp(input.moveY, -1.f, 1.f) + right * std::clamp(input.moveX, -1.f, 1.f);
    // Cuts a full diagonal, 1.41 long, to 1 so that it is no faster, yet leaves a half-pushed
    // stick at half speed.
    if (wish.length() > 1) wish = wish.normalized();
    walk = wish * (input.sprint ? sprintSpeed : walkSpeed);
    // Only from a standing start, so holding jump does not keep lifting the take-off.
    if (input.jump && velocity.y <= 0.1f && grounded()) velocity.y = jumpSpeed;
    if (walk.length() > 0 && velocity.y <= 0.1f) velocity.y = std::max(velocity.y, stepUp(walk));
  }
  body->setVelocity({walk.x, velocity.y, walk.z});
}

}  // namespace kit
