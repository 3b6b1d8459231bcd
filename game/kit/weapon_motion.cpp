#include "game/kit/weapon_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "engine/render.h"
#include "game/controls/player_actions.h"
#include "game/kit/hierarchy.h"
#include "game/kit/player_weapons.h"
#include "game/kit/weapon.h"

namespace kit {

namespace {
constexpr float kRaiseSeconds = 0.35f;
constexpr float kAimSeconds = 0.15f;
constexpr float kBobPerMetre = 1.9f;  // radians of stride per metre walked
constexpr int kFirstSniper = 6;
// After a sniper rifle's shot the bolt goes back and forward again over these game seconds.
constexpr float kBoltFrom = 0.2f, kBoltTo = 0.75f;
constexpr float kBoltTravel = 0.07f;
// How far a reload drops the magazine out of sight.
constexpr float kMagazineDrop = 0.22f;

// Moves value towards target, a share of the way that makes for a smooth follow at any rate.
float follow(float value, float target, float rate, float dt) {
  return target + (value - target) * std::exp(-rate * dt);
}
float smooth(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}
// 0 outside from..to, rising to 1 and falling back to 0 within it.
float pulse(float t, float from, float to) {
  if (t <= from || t >= to) return 0;
  return std::sin((t - from) / (to - from) * 3.14159265f);
}
eng::Vec3 mixed(eng::Vec3 a, eng::Vec3 b, float t) {
  return a + (b - a) * t;
}
}  // namespace

void WeaponMotion::describe(eng::TypeBuilder<WeaponMotion>&) {}

void WeaponMotion::onStart() {
  if (const auto* camera = sibling<eng::Camera>()) drawnLayers_ = camera->cullingMask;
}

// The bolt back and forward after a sniper's shot; the magazine out and back in on a reload.
void WeaponMotion::moveParts(Weapon& hand) {
  eng::Object* gun = hand.object().findInChildren("Gun");
  if (!gun) return;
  if (eng::Object* bolt = gun->findInChildren("Bolt")) {
    const bool sniper = hand.number() >= kFirstSniper;
    const float back = sniper ? pulse(sinceShot_, kBoltFrom, kBoltTo) : 0;
    bolt->transform().setLocalPosition({0, 0.012f * std::min(back * 3, 1.f), -kBoltTravel * back});
  }
  if (eng::Object* magazine = gun->findInChildren("Magazine")) {
    const float p = hand.reloadProgress();
    // Out over the first fifth, held out of sight, back in over the last third.
    const float out = p <= 0      ? 0
                      : p < 0.2f  ? smooth(p / 0.2f)
                      : p < 0.62f ? 1
                                  : 1 - smooth((p - 0.62f) / 0.28f);
    magazine->transform().setLocalPosition({0, -kMagazineDrop * out, 0.03f * out});
    magazine->transform().setLocalEulerAngles({-25 * out, 0, 0});
  }
}

void WeaponMotion::onLateUpdate() {
  auto* inventory = inSelfOrParents<PlayerWeapons>(object());
  Weapon* hand = inventory ? inventory->inHand() : nullptr;
  if (!hand) return;
  // The scope's picture replaces the view: the gun is not drawn while it is up.
  if (auto* camera = sibling<eng::Camera>())
    camera->cullingMask = inventory->zoomed ? 0 : drawnLayers_;
  const float dt = engine().time().deltaTime();
  if (held_.get() != &hand->object()) {
    held_ = eng::ObjectRef(hand->object());
    shots_ = hand->shotsFired();
    raised_ = 0;
    aimed_ = 0;
    sinceShot_ = 10;
  }
  if (hand->shotsFired() != shots_) {
    shots_ = hand->shotsFired();
    kick_ = 1;
    sinceShot_ = 0;
  }
  sinceShot_ += dt;
  raised_ = std::min(1.f, raised_ + dt / kRaiseSeconds);
  aimed_ = std::clamp(aimed_ + (inventory->aiming ? dt : -dt) / kAimSeconds, 0.f, 1.f);
  kick_ = follow(kick_, 0, 12, dt);
  lowered_ = follow(lowered_, hand->reloading() ? 1.f : 0.f, 10, dt);
  moveParts(*hand);

  float speed = 0;
  if (auto* body = inSelfOrParents<eng::Rigidbody>(object())) {
    eng::Vec3 v = body->velocity();
    speed = std::sqrt(v.x * v.x + v.z * v.z);
  }
  stride_ = std::fmod(stride_ + speed * kBobPerMetre * dt, 6.2831853f);
  const float aim = smooth(aimed_);
  // Aimed, the gun is held steady: a quarter of the bob and the sway.
  const float steady = 1 - 0.75f * aim;
  const float bob = std::min(speed / 4.f, 1.f) * steady;
  float lookX = 0, lookY = 0;
  if (auto* actions = inSelfOrParents<controls::PlayerActions>(object())) {
    lookX = actions->current().lookX;
    lookY = actions->current().lookY;
  }
  sway_.x = follow(sway_.x, std::clamp(-lookX * 0.004f, -0.04f, 0.04f), 8, dt);
  sway_.y = follow(sway_.y, std::clamp(lookY * 0.004f, -0.03f, 0.03f), 8, dt);

  const bool sniper = hand->number() >= kFirstSniper;
  const float kickBack = (sniper ? 0.08f : 0.03f) * kick_ * (1 - 0.4f * aim);
  const float eased = 1 - (1 - raised_) * (1 - raised_);
  eng::Vec3 at = mixed(rest, hand->sightsAt, aim);
  at.x += std::sin(stride_) * 0.012f * bob + sway_.x * steady;
  at.y += std::fabs(std::sin(stride_)) * -0.01f * bob + sway_.y * steady - 0.12f * lowered_ -
          0.3f * (1 - eased);
  at.z -= kickBack;
  hand->object().transform().setLocalPosition(at);
  const eng::Vec3 angles = restAngles * (1 - aim);
  hand->object().transform().setLocalEulerAngles(
      {angles.x - (sniper ? 8.f : 3.5f) * kick_ + 18 * lowered_ + 30 * (1 - eased),
       angles.y + sway_.x * 100 * steady, angles.z - 22 * lowered_});
}

}  // namespace kit
