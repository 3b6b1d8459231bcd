/*
 * Poses the weapon in hand afresh each frame, from the rest point plus offsets for stride, sway,
 * kick, reload dip and draw. Those values persist between frames and advance by frame time, while
 * the remembered object and shot count reveal a change of weapon or a new shot. With no weapon in
 * hand nothing moves.
 */
#include "game/kit/weapon_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "game/controls/player_actions.h"
#include "game/kit/hierarchy.h"
#include "game/kit/player_weapons.h"
#include "game/kit/weapon.h"

namespace kit {

namespace {
constexpr float kRaiseSeconds = 0.35f;
constexpr float kBobPerMetre = 1.9f;  // radians of stride per metre walked
constexpr int kFirstSniper = 6;

// Moves value towards target, a share of the way that makes for a smooth follow at any rate.
float follow(float value, float target, float rate, float dt) {
  // The gap shrinks by exp(-rate * dt), so two half steps land where one full step does; at rate
  // 14, 0.05 seconds leaves about half of it.
  return target + (value - target) * std::exp(-rate * dt);
}
}  // namespace

void WeaponMotion::describe(eng::TypeBuilder<WeaponMotion>&) {}

void WeaponMotion::onLateUpdate() {
  auto* inventory = inSelfOrParents<PlayerWeapons>(object());
  Weapon* hand = inventory ? inventory->inHand() : nullptr;
  if (!hand) return;
  const float dt = engine().time().deltaTime();
  if (held_.get() != &hand->object()) {
    held_ = eng::ObjectRef(hand->object());
    // Taking over the new weapon's count keeps its earlier shots from showing as a kick.
    shots_ = hand->shotsFired();
    raised_ = 0;
  }
  if (hand->shotsFired() != shots_) {
    shots_ = hand->shotsFired();
    kick_ = 1;
  }
  raised_ = std::min(1.f, raised_ + dt / kRaiseSeconds);
  kick_ = follow(kick_, 0, 14, dt);
  lowered_ = follow(lowered_, hand->reloading() ? 1.f : 0.f, 10, dt);

  float speed = 0;
  if (auto* body = inSelfOrParents<eng::Rigidbody>(object())) {
    eng::Vec3 v = body->velocity();
    // Vertical speed is left out, so a fall or jump does not add to the bob.
    speed = std::sqrt(v.x * v.x + v.z * v.z);
  }
  stride_ = std::fmod(stride_ + speed * kBobPerMetre * dt, 6.2831853f);
  const float bob = std::min(speed / 4.f, 1.f);
  float lookX = 0, lookY = 0;
  if (auto* actions = inSelfOrParents<controls::PlayerActions>(object())) {
    lookX = actions->current().lookX;
    lookY = actions->current().lookY;
  }
  sway_.x = follow(sway_.x, std::clamp(-lookX * 0.004f, -0.04f, 0.04f), 8, dt);
  sway_.y = follow(sway_.y, std::clamp(lookY * 0.004f, -0.03f, 0.03f), 8, dt);

  const bool sniper = hand->number() >= kFirstSniper;
  const float kickBack = (sniper ? 0.09f : 0.035f) * kick_;
  // Fast at first, slowing towards the top: raised_ at 0.5 gives 0.75, leaving a quarter of the
  // 0.3 drop and the 30 degree tilt.
  const float eased = 1 - (1 - raised_) * (1 - raised_);
  eng::Vec3 at = rest;
  at.x += std::sin(stride_) * 0.012f * bob + sway_.x;
  at.y += std::fabs(std::sin(stride_)) * -0.01f * bob + sway_.y - 0.16f * lowered_ -
          0.3f * (1 - eased);
  at.z -= kickBack;
  hand->object().transform().setLocalPosition(at);
  hand->object().transform().setLocalEulerAngles(
      {-(sniper ? 7.f : 3.f) * kick_ + 28 * lowered_ + 30 * (1 - eased), sway_.x * 100, 0});
}

}  // namespace kit
