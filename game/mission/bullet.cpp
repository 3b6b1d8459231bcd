#include "game/mission/bullet.h"

#include <algorithm>

#include "engine/physics.h"
#include "game/common/scene_refs.h"
#include "game/kit/enemy.h"
#include "game/kit/hierarchy.h"
#include "game/kit/layers.h"
#include "game/kit/ragdoll.h"
#include "game/shell/sound_effects.h"

namespace mission {

namespace {

constexpr float kSlowMotion = 0.001f;
constexpr float kImpactForce = 30;
// Real seconds: the show must feel like a moment, not a hang, at any time scale.
constexpr double kLifetime = 5;       // the longest it may fly without striking anything
constexpr double kImpactHold = 0.6;   // the strike held still before the game speeds up again
constexpr double kThrowShown = 0.75;  // the body thrown, before the weapon camera returns
// Each frame's sweep starts this far back along the path: a ray that starts within a collider's
// margin of its face does not see it.
constexpr float kSweepBack = 0.25f;

void setWeaponCameraEnabled(eng::Engine& engine, bool enabled) {
  eng::Object* weaponCam = engine.findWithTag(kit::tags::kWeaponCam);
  if (eng::Camera* camera = weaponCam ? weaponCam->get<eng::Camera>() : nullptr)
    camera->setEnabled(enabled);
}

// Gives the game its normal speed back, unless it has been frozen since (the pause or a result
// panel), which only its own buttons undo.
void endSlowMotion(eng::Time& time) {
  if (time.timeScale() != 0) time.setTimeScale(1);
}

}  // namespace

void Bullet::describe(eng::TypeBuilder<Bullet>& t) {
  t.field("speed", &Bullet::speed)
      .field("bulletBody", &Bullet::bulletBody)
      .field("bulletCam", &Bullet::bulletCam)
      .field("hitObject", &Bullet::hitObject)
      .field("hitTransfrom", &Bullet::hitTransfrom)
      .field("hit", &Bullet::hit)
      .naming(eng::AssetKind::Sound)
      .field("fire", &Bullet::fire)
      .naming(eng::AssetKind::Sound)
      .field("_audioSource", &Bullet::_audioSource)
      .field("once", &Bullet::once);
  t.handler("_Destroy", &Bullet::_Destroy);
}

void Bullet::onAwake() {
  _audioSource = sibling<eng::AudioSource>();
}

void Bullet::onStart() {
  setWeaponCameraEnabled(engine(), false);
  game::setShown(bulletCam, true);
  play(fire);
  startSequence(lifetime());
  faceTarget();
  eng::Time& time = engine().time();
  if (time.timeScale() != 0) time.setTimeScale(kSlowMotion);
}

void Bullet::onUpdate() {
  eng::Object* body = bulletBody.get();
  if (!body || !body->activeInHierarchy()) return;
  // This frame's game time at the current scale: the launch frame's delta was taken before the
  // bullet slowed the game, and would carry it far past its target.
  const eng::Time& time = engine().time();
  float frameGameTime = std::min(eng::Time::kMaxDelta, time.unscaledDeltaTime()) * time.timeScale();
  float step = frameGameTime * speed;
  if (step <= 0) return;
  eng::Transform& transform = object().transform();
  const eng::Vec3 from = transform.position();
  const eng::Vec3 heading = transform.forward();
  // The path is swept every frame: physics steps follow game time, and at a thousandth of normal
  // speed the next one may be many seconds of real time away.
  if (auto struck =
          eng::raycast(engine(), from - heading * kSweepBack, heading, step + kSweepBack,
                       kit::layers::bit(kit::layers::kEnemyPart), eng::ObjectRef(object())))
    if (eng::Object* other = struck->object.get()) {
      transform.setPosition(struck->point);
      impact(*other, struck->point);
      return;
    }
  transform.setPosition(from + heading * step);
  faceTarget();
}

void Bullet::onContactBegin(const eng::Contact& contact) {
  if (eng::Object* other = contact.other.get()) impact(*other, contact.point);
}
void Bullet::onContactPersist(const eng::Contact& contact) {
  if (eng::Object* other = contact.other.get()) impact(*other, contact.point);
}

void Bullet::impact(eng::Object& other, eng::Vec3 point) {
  if (other.layer() != kit::layers::kEnemyPart || !once) return;
  once = false;
  if (auto* body = sibling<eng::Rigidbody>()) body->setKinematic(true);
  if (auto* collider = sibling<eng::BoxCollider>()) collider->setEnabled(false);
  game::setShown(bulletBody, false);
  play(hit);
  if (kit::Enemy* enemy = kit::inSelfOrParents<kit::Enemy>(other))
    kit::ragdollDeath(*enemy, other.get<eng::Rigidbody>(), kImpactForce,
                      object().transform().forward(), point);
  _Destroy();
}

void Bullet::_Destroy() {
  if (ending_) return;
  ending_ = true;
  startSequence(endSequence());
}

void Bullet::faceTarget() {
  if (eng::Object* target = hitTransfrom.get())
    object().transform().lookAt(target->transform().position());
}

void Bullet::play(const std::string& clip) {
  if (eng::AudioSource* source = _audioSource.get(); source && !clip.empty())
    shell::playOneShot(*source, clip);
}

eng::Sequence Bullet::lifetime() {
  co_await eng::WaitRealSeconds{kLifetime};
  _Destroy();
}

eng::Sequence Bullet::endSequence() {
  co_await eng::WaitRealSeconds{kImpactHold};
  endSlowMotion(engine().time());
  co_await eng::WaitRealSeconds{kThrowShown};
  setWeaponCameraEnabled(engine(), true);
  engine().destroy(object());
}

}  // namespace mission
