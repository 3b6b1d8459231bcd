#include "game/mission/bullet.h"

#include <algorithm>

#include "engine/physics.h"
#include "game/common/scene_refs.h"
#include "game/kit/enemy.h"
#include "game/kit/hierarchy.h"
#include "game/kit/layers.h"
#include "game/kit/ragdoll.h"

namespace mission {

namespace {

constexpr float kSlowMotion = 0.001f;
constexpr double kLifetime = 5;
constexpr float kImpactForce = 30;

void setWeaponCameraEnabled(eng::Engine& engine, bool enabled) {
  eng::Object* weaponCam = engine.findWithTag(kit::tags::kWeaponCam);
  if (eng::Camera* camera = weaponCam ? weaponCam->get<eng::Camera>() : nullptr)
    camera->setEnabled(enabled);
}

}  // namespace

void Bullet::describe(eng::TypeBuilder<Bullet>& t) {
  t.field("speed", &Bullet::speed)
      .field("bulletBody", &Bullet::bulletBody)
      .field("bulletCam", &Bullet::bulletCam)
      .field("hitObject", &Bullet::hitObject)
      .field("hitTransfrom", &Bullet::hitTransfrom)
      .field("hit", &Bullet::hit)
      .field("fire", &Bullet::fire)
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
  invoke(kLifetime, [this] { _Destroy(); });
  faceTarget();
  engine().time().setTimeScale(kSlowMotion);
}

void Bullet::onUpdate() {
  eng::Object* body = bulletBody.get();
  if (!body || !body->activeInHierarchy()) return;
  // This frame's game time at the current scale: the launch frame's delta was taken before the
  // bullet slowed the game, and would carry it far past its target.
  const eng::Time& time = engine().time();
  float frameGameTime = std::min(eng::Time::kMaxDelta, time.unscaledDeltaTime()) * time.timeScale();
  eng::Transform& transform = object().transform();
  transform.setPosition(transform.position() + transform.forward() * (frameGameTime * speed));
  faceTarget();
}

void Bullet::onContactBegin(const eng::Contact& contact) {
  impact(contact);
}
void Bullet::onContactPersist(const eng::Contact& contact) {
  impact(contact);
}

void Bullet::impact(const eng::Contact& contact) {
  eng::Object* other = contact.other.get();
  if (!other || other->layer() != kit::layers::kEnemyPart || !once) return;
  once = false;
  if (auto* body = sibling<eng::Rigidbody>()) body->setKinematic(true);
  if (auto* collider = sibling<eng::BoxCollider>()) collider->setEnabled(false);
  game::setShown(bulletBody, false);
  play(hit);
  if (kit::Enemy* enemy = kit::inSelfOrParents<kit::Enemy>(*other))
    kit::ragdollDeath(*enemy, other->get<eng::Rigidbody>(), kImpactForce,
                      object().transform().forward(), contact.point);
  startSequence(endSequence());
}

void Bullet::_Destroy() {
  startSequence(endSequence());
}

void Bullet::faceTarget() {
  if (eng::Object* target = hitTransfrom.get())
    object().transform().lookAt(target->transform().position());
}

void Bullet::play(const std::string& clip) {
  if (eng::AudioSource* source = _audioSource.get(); source && !clip.empty())
    source->playOneShot(eng::AudioClip{clip});
}

eng::Sequence Bullet::endSequence() {
  co_await eng::WaitSeconds{0.1};
  engine().time().setTimeScale(1);
  co_await eng::WaitSeconds{2};
  setWeaponCameraEnabled(engine(), true);
  engine().destroy(object());
}

}  // namespace mission
