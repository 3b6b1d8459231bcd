#include "game/kit/effects.h"

#include <algorithm>
#include <cmath>

#include "engine/render.h"

namespace kit::effects {

namespace {

constexpr float kBulletSpeed = 320;  // metres a second: fast, but the eye still catches it
constexpr float kShakeSeconds = 0.45f;
constexpr float kShakeReach = 25;  // metres: further off a blast is not felt

uint32_t nextSeed() {
  static uint32_t seed = 1;
  return seed++;
}

eng::ParticleEffect& spawn(eng::Engine& engine, const char* name, eng::Vec3 at, eng::Vec3 forward,
                           eng::Object* parent = nullptr) {
  eng::Object& object = engine.createObject(name, parent);
  object.transform().setPosition(at);
  if (forward.length() > 1e-4f) object.transform().setEulerAngles(eng::eulerFacing(forward));
  auto& effect = object.add<eng::ParticleEffect>();
  effect.destroyWhenDone = true;
  effect.seed = nextSeed();
  effect.duration = 0;
  return effect;
}

void light(eng::ParticleEffect& effect, eng::Color color, float intensity, float range) {
  auto& l = effect.object().add<eng::PointLight>();
  l.color = color;
  l.intensity = intensity;
  l.range = range;
}

}  // namespace

void muzzleFlash(eng::Engine& engine, eng::Vec3 muzzle, eng::Vec3 forward, int layer) {
  auto& flash = spawn(engine, "MuzzleFlash", muzzle, forward);
  flash.object().setLayer(layer);
  flash.burst = 7;
  flash.lifetime = 0.06f;
  flash.speed = 3;
  flash.speedSpread = 2;
  flash.coneAngle = 25;
  flash.startSize = 0.16f;
  flash.endSize = 0.05f;
  flash.startColor = {1.0f, 0.85f, 0.45f, 1};
  flash.endColor = {1.0f, 0.45f, 0.1f, 0};
  flash.additive = true;
  light(flash, {1.0f, 0.75f, 0.4f, 1}, 3.5f, 9);
}

void tracer(eng::Engine& engine, eng::Vec3 from, eng::Vec3 to) {
  eng::Vec3 line = to - from;
  float length = line.length();
  if (length < 1) return;
  auto& t = spawn(engine, "Tracer", from, line);
  t.burst = 1;
  t.speed = kBulletSpeed;
  t.coneAngle = 0;
  t.lifetime = length / kBulletSpeed;
  t.startSize = t.endSize = 0.035f;
  t.startColor = {1.0f, 0.9f, 0.6f, 0.9f};
  t.endColor = {1.0f, 0.8f, 0.5f, 0.7f};
  t.additive = true;
  t.stretch = 0.012f;  // a streak about four metres long
}

void impact(eng::Engine& engine, eng::Vec3 point, eng::Vec3 towardShooter, bool flesh) {
  eng::Vec3 out = towardShooter.normalized();
  if (flesh) {
    auto& blood = spawn(engine, "BloodPuff", point, out);
    blood.burst = 10;
    blood.lifetime = 0.35f;
    blood.speed = 1.5f;
    blood.speedSpread = 1;
    blood.coneAngle = 60;
    blood.gravity = {0, -4, 0};
    blood.drag = 3;
    blood.startSize = 0.08f;
    blood.endSize = 0.22f;
    blood.startColor = {0.55f, 0.04f, 0.03f, 0.9f};
    blood.endColor = {0.35f, 0.02f, 0.02f, 0};
    return;
  }
  auto& dust = spawn(engine, "ImpactDust", point, out);
  dust.burst = 8;
  dust.lifetime = 0.6f;
  dust.speed = 1.2f;
  dust.speedSpread = 0.8f;
  dust.coneAngle = 45;
  dust.drag = 2.5f;
  dust.gravity = {0, 0.3f, 0};
  dust.startSize = 0.08f;
  dust.endSize = 0.45f;
  dust.startColor = {0.62f, 0.58f, 0.52f, 0.7f};
  dust.endColor = {0.6f, 0.57f, 0.52f, 0};
  auto& sparks = spawn(engine, "ImpactSparks", point, out);
  sparks.burst = 6;
  sparks.lifetime = 0.25f;
  sparks.speed = 6;
  sparks.speedSpread = 3;
  sparks.coneAngle = 55;
  sparks.gravity = {0, -9.8f, 0};
  sparks.startSize = sparks.endSize = 0.02f;
  sparks.startColor = {1.0f, 0.8f, 0.4f, 1};
  sparks.endColor = {1.0f, 0.4f, 0.1f, 0};
  sparks.additive = true;
  sparks.stretch = 0.02f;
}

void explosion(eng::Engine& engine, eng::Vec3 centre) {
  const eng::Vec3 up{0, 1, 0};
  auto& flash = spawn(engine, "ExplosionFlash", centre, up);
  flash.burst = 1;
  flash.speed = 0;
  flash.lifetime = 0.12f;
  flash.startSize = 5;
  flash.endSize = 7;
  flash.startColor = {1.0f, 0.9f, 0.7f, 1};
  flash.endColor = {1.0f, 0.6f, 0.3f, 0};
  flash.additive = true;
  light(flash, {1.0f, 0.7f, 0.4f, 1}, 6, 22);

  auto& fire = spawn(engine, "Fireball", centre, up);
  fire.burst = 26;
  fire.lifetime = 0.7f;
  fire.speed = 4.5f;
  fire.speedSpread = 2;
  fire.coneAngle = 100;
  fire.drag = 3;
  fire.gravity = {0, 2, 0};
  fire.startSize = 0.9f;
  fire.endSize = 2.2f;
  fire.startColor = {1.0f, 0.7f, 0.25f, 1};
  fire.endColor = {0.6f, 0.12f, 0.03f, 0};
  fire.additive = true;

  auto& smoke = spawn(engine, "Smoke", centre + eng::Vec3{0, 0.5f, 0}, up);
  smoke.burst = 22;
  smoke.lifetime = 3.2f;
  smoke.speed = 2.2f;
  smoke.speedSpread = 1;
  smoke.coneAngle = 80;
  smoke.drag = 1.2f;
  smoke.gravity = {0, 0.9f, 0};
  smoke.startSize = 1.2f;
  smoke.endSize = 4.5f;
  smoke.startColor = {0.22f, 0.2f, 0.19f, 0.75f};
  smoke.endColor = {0.45f, 0.44f, 0.43f, 0};

  auto& sparks = spawn(engine, "ExplosionSparks", centre, up);
  sparks.burst = 30;
  sparks.lifetime = 0.8f;
  sparks.speed = 14;
  sparks.speedSpread = 6;
  sparks.coneAngle = 95;
  sparks.gravity = {0, -9.8f, 0};
  sparks.startSize = sparks.endSize = 0.04f;
  sparks.startColor = {1.0f, 0.85f, 0.5f, 1};
  sparks.endColor = {1.0f, 0.35f, 0.05f, 0};
  sparks.additive = true;
  sparks.stretch = 0.03f;

  // The scorch stays a while after the smoke has gone.
  auto& scorch = spawn(engine, "Scorch", {centre.x, 0.02f, centre.z}, {});
  scorch.duration = 12;
  auto& mark = scorch.object().add<eng::MeshRenderer>();
  mark.shape = eng::MeshRenderer::Shape::Plane;
  mark.size = {3.2f, 1, 3.2f};
  mark.color = {0.05f, 0.045f, 0.04f, 1};
  mark.material = "Asphalt";

  for (eng::Component* c : engine.componentsOfType(CameraShake::kTypeName)) {
    auto* shaker = static_cast<CameraShake*>(c);
    if (!shaker->isActiveAndEnabled()) continue;
    float distance = eng::distance(shaker->object().transform().position(), centre);
    shaker->shake(std::clamp(1 - distance / kShakeReach, 0.f, 1.f));
  }
}

void CameraShake::shake(float strength) {
  strength_ = std::max(strength_, strength);
}

void CameraShake::onStart() {
  rest_ = object().transform().localPosition();
}

void CameraShake::onLateUpdate() {
  if (strength_ <= 0) return;
  float dt = engine().time().unscaledDeltaTime();
  strength_ = std::max(0.f, strength_ - dt / kShakeSeconds);
  phase_ += dt * 55;
  float amount = 0.12f * strength_ * strength_ * scale;
  object().transform().setLocalPosition(
      rest_ + eng::Vec3{std::sin(phase_ * 1.3f), std::sin(phase_ * 1.7f + 1), 0} * amount);
}

}  // namespace kit::effects
