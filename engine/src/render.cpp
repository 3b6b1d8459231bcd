/*
 * Picks the lighting in force, registers component fields by name, and runs a small particle
 * simulation. For an effect, onUpdate() and simulate() both feed seconds into advance(), which
 * emits new particles, moves them all, drops the expired and may destroy the object. The clock,
 * live particles, emission remainder, burst flag and generator state together form the state that
 * a restart must reset. Size and colour are worked out on demand from a particle's age.
 */
#include "engine/render.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"

namespace eng {

namespace {

// Blends each channel linearly, alpha included; t is not clamped here, so the caller keeps it
// within 0 to 1.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// Longer steps would let fast particles skip their drag and gravity.
constexpr float kMaxStep = 1.0f / 30;

}  // namespace

void SceneLight::describe(TypeBuilder<SceneLight>&) {}

const Lighting& activeLighting(const Engine& engine) {
  // The search is by type name, which is what makes the static_cast below valid. With no active,
  // enabled light, the engine's own render settings apply.
  Component* light = engine.firstOfType(SceneLight::kTypeName,
                                        [](Component* c) { return c->isActiveAndEnabled(); });
  return light ? static_cast<SceneLight*>(light)->lighting : engine.render().lighting;
}

void Camera::describe(TypeBuilder<Camera>& t) {
  t.field("fieldOfView", &Camera::fieldOfView)
      .field("depth", &Camera::depth)
      .field("clearMode", &Camera::clearMode)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("fog", &Camera::fog)
      .field("cinematic", &Camera::cinematic);
}

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
  t.field("shape", &MeshRenderer::shape)
      .field("material", &MeshRenderer::material)
      .field("corrugated", &MeshRenderer::corrugated)
      .field("isStatic", &MeshRenderer::isStatic)
      .field("castsShadows", &MeshRenderer::castsShadows);
  t.property("color", &MeshRenderer::colorText);
}

void PointLight::describe(TypeBuilder<PointLight>& t) {
  t.field("intensity", &PointLight::intensity).field("range", &PointLight::range);
}

void ParticleEffect::describe(TypeBuilder<ParticleEffect>& t) {
  t.field("time", &ParticleEffect::time)
      .field("useGameTime", &ParticleEffect::useGameTime)
      .field<float>("rate", &ParticleEffect::rate)
      .field<int>("burst", &ParticleEffect::burst)
      .field<float>("lifetime", &ParticleEffect::lifetime)
      .field<bool>("loop", &ParticleEffect::loop);
}

bool ParticleEffect::done() const {
  // A looping effect is never done. The burst flag keeps a fresh effect with zero duration from
  // counting as done before its first advance().
  return !loop && burstDone_ && time >= duration && particles_.empty();
}

float ParticleEffect::sizeAt(const Particle& p) const {
  float t = std::clamp(p.age / p.lifetime, 0.f, 1.f);
  return startSize + (endSize - startSize) * t;
}

Color ParticleEffect::colorAt(const Particle& p) const {
  Color c = mix(startColor, endColor, std::clamp(p.age / p.lifetime, 0.f, 1.f));
  // The fade-in multiplies the blended alpha and runs on age in seconds, not on the share of life
  // used: with fadeIn 0.5, a particle aged 0.1 has a fifth of its alpha.
  if (fadeIn > 0) c.a *= std::clamp(p.age / fadeIn, 0.f, 1.f);
  return c;
}

float ParticleEffect::random01() {
  // A small generator of the effect's own, so effects replay the same way from the same seed
  // without drawing on the game's randomness.
  state_ = state_ * 1664525u + 1013904223u;
  // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result stays below 1.
  return static_cast<float>(state_ >> 8) / 16777216.0f;
}

void ParticleEffect::emit(int count) {
  const Transform& at = object().transform();
  const Basis basis = at.rotation();
  const Vec3 origin = at.position();
  // The cone opens around the object's local z axis: 0 sends every particle straight along it, 180
  // covers the whole sphere.
  const float maxTilt = std::clamp(coneAngle, 0.f, 180.f) * kDegToRad;
  for (int i = 0; i < count; ++i) {
    // Uniform over the cone's cap of the unit sphere.
    float cosTilt = 1 - random01() * (1 - std::cos(maxTilt));
    // Rounding can push the difference just below zero, and the square root would then give NaN.
    float sinTilt = std::sqrt(std::max(0.f, 1 - cosTilt * cosTilt));
    float turn = 2 * 3.14159265f * random01();
    Vec3 local{sinTilt * std::cos(turn), sinTilt * std::sin(turn), cosTilt};
    // With speed 5 and speedSpread 2 this gives 3 up to 7. The draws run tilt, turn, speed,
    // lifetime; changing their order changes what a given seed replays.
    float v = speed + speedSpread * (2 * random01() - 1);
    particles_.push_back(
        {origin, basis.apply(local) * v, 0, lifetime * (0.8f + 0.4f * random01())});
  }
}

void ParticleEffect::advance(float seconds) {
  if (seconds <= 0) return;
  // Zero stands for "not seeded yet", which is how simulate() asks for a replay from the seed.
  if (state_ == 0) state_ = seed * 2654435761u + 1;
  float playedBefore = time;
  time += seconds;
  if (!burstDone_) {
    burstDone_ = true;
    emit(burst);
  }
  // Without looping, continuous emission stops at duration, while the particles already out go on
  // moving and ageing.
  float emitUntil = loop ? time : std::min(time, duration);
  if (emitUntil > playedBefore) {
    // The fraction is carried over so that low rates still emit: at rate 10 and steps of 0.25 s,
    // 2.5 emits 2 and keeps 0.5, then 3.0 emits 3.
    emitted_ += rate * (emitUntil - playedBefore);
    int whole = static_cast<int>(emitted_);
    emitted_ -= static_cast<float>(whole);
    emit(whole);
  }
  // A 0.05 s frame is taken as one step of 1/30 s and one of the remaining 1/60 s or so.
  for (float left = seconds; left > 0; left -= kMaxStep) {
    float dt = std::min(left, kMaxStep);
    float keep = std::max(0.f, 1 - drag * dt);
    for (Particle& p : particles_) {
      p.velocity = (p.velocity + gravity * dt) * keep;
      p.position += p.velocity * dt;
      p.age += dt;
    }
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Kept last, after expired particles are removed, because done() needs the list to be empty.
  if (destroyWhenDone && done()) engine().destroy(object());
}

void ParticleEffect::simulate(float seconds, bool withChildren, bool restart) {
  if (restart) {
    time = 0;
    particles_.clear();
    emitted_ = 0;
    burstDone_ = false;
    state_ = 0;
  }
  // Runs even when useGameTime is off; that flag governs only the per-frame update.
  advance(seconds);
  if (!withChildren) return;
  for (Object* child : object().children())
    if (auto* effect = child->get<ParticleEffect>()) effect->simulate(seconds, true, restart);
}

void ParticleEffect::onUpdate() {
  if (useGameTime) advance(engine().time().deltaTime());
}

}  // namespace eng
