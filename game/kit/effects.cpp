/*
 * Builds the short-lived sights of combat out of fixed particle looks: muzzle flashes, tracers,
 * bullet strikes, explosions. The particle effects go through spawn, which makes a new object for
 * each burst and sets it to be destroyed when the burst is done, so callers keep no handles.
 * Bullet holes and scorches are thin meshes instead, and the Mark on them ages, shrinks and
 * finally destroys them. An explosion also hands each active CameraShake a strength that falls
 * with distance, and the shake then plays out in that component's own late updates. One running
 * seed counter serves all the bursts.
 */
#include "game/kit/effects.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/layers.h"

namespace kit::effects {

namespace {

constexpr float kBulletSpeed = 320;  // metres a second: fast, but the eye still catches it
constexpr float kShakeSeconds = 0.45f;
constexpr float kShakeReach = 25;     // metres: further off a blast is not felt
constexpr float kScorchReach = 1.5f;  // metres below a blast that its burn still marks

// A new seed for each effect, so two bursts of the same look need not fly alike. The counter is a
// plain static without a lock, so effects must be spawned from one thread.
uint32_t nextSeed() {
  static uint32_t seed = 1;
  return seed++;
}

// Every effect here is one burst (duration 0) of its look.
using Look = eng::ParticleLook;
// The flash is a star, not a ball: a small hot core, prongs thrown out round the muzzle (a star
// seen from the front) and a jet straight ahead (a spike seen from the side).
constexpr Look kMuzzleFlash{.burst = 3,
                            .duration = 0,
                            .lifetime = 0.05f,
                            .speed = 1.5f,
                            .speedSpread = 1,
                            .coneAngle = 20,
                            .startSize = 0.08f,
                            .endSize = 0.03f,
                            .startColor = {1.0f, 0.9f, 0.6f, 1},
                            .endColor = {1.0f, 0.5f, 0.12f, 0},
                            .additive = true};
constexpr Look kMuzzleProngs{.burst = 9,
                             .duration = 0,
                             .lifetime = 0.05f,
                             .speed = 7,
                             .speedSpread = 2,
                             .coneAngle = 80,
                             .startSize = 0.03f,
                             .endSize = 0.012f,
                             .startColor = {1.0f, 0.82f, 0.4f, 1},
                             .endColor = {1.0f, 0.4f, 0.08f, 0},
                             .additive = true,
                             .stretch = 0.02f};
// At its base speed the jet covers about 12 * 0.05 = 0.6 m in its lifetime, against 0.35 m for the
// prongs and under 0.1 m for the core. Changing one lifetime or speed alone alters the star's
// proportions.
constexpr Look kMuzzleJet{.burst = 3,
                          .duration = 0,
                          .lifetime = 0.05f,
                          .speed = 12,
                          .speedSpread = 3,
                          .coneAngle = 4,
                          .startSize = 0.045f,
                          .endSize = 0.015f,
                          .startColor = {1.0f, 0.88f, 0.55f, 1},
                          .endColor = {1.0f, 0.45f, 0.1f, 0},
                          .additive = true,
                          .stretch = 0.018f};
// A heavy rifle's shot leaves wisps of smoke curling off the muzzle.
constexpr Look kMuzzleSmoke{.burst = 5,
                            .duration = 0,
                            .lifetime = 1.1f,
                            .speed = 0.6f,
                            .speedSpread = 0.3f,
                            .coneAngle = 30,
                            .gravity = {0, 0.35f, 0},
                            .drag = 2,
                            .startSize = 0.03f,
                            .endSize = 0.18f,
                            .startColor = {0.75f, 0.74f, 0.72f, 0.35f},
                            .endColor = {0.8f, 0.8f, 0.78f, 0},
                            .fadeIn = 0.08f};
// A streak about four metres long; its lifetime is the flight's.
constexpr Look kTracer{.burst = 1,
                       .duration = 0,
                       .speed = kBulletSpeed,
                       .coneAngle = 0,
                       .startSize = 0.035f,
                       .endSize = 0.035f,
                       .startColor = {1.0f, 0.9f, 0.6f, 0.9f},
                       .endColor = {1.0f, 0.8f, 0.5f, 0.7f},
                       .additive = true,
                       .stretch = 0.012f};
constexpr Look kBloodPuff{.burst = 10,
                          .duration = 0,
                          .lifetime = 0.35f,
                          .speed = 1.5f,
                          .speedSpread = 1,
                          .coneAngle = 60,
                          .gravity = {0, -4, 0},
                          .drag = 3,
                          .startSize = 0.08f,
                          .endSize = 0.22f,
                          .startColor = {0.55f, 0.04f, 0.03f, 0.9f},
                          .endColor = {0.35f, 0.02f, 0.02f, 0}};
// The dust helper in impact replaces both colours on every use, so only the motion, sizes and
// timing set here show.
constexpr Look kImpactDust{.burst = 8,
                           .duration = 0,
                           .lifetime = 0.6f,
                           .speed = 1.2f,
                           .speedSpread = 0.8f,
                           .coneAngle = 45,
                           .gravity = {0, 0.3f, 0},
                           .drag = 2.5f,
                           .startSize = 0.08f,
                           .endSize = 0.45f,
                           .startColor = {0.62f, 0.58f, 0.52f, 0.7f},
                           .endColor = {0.6f, 0.57f, 0.52f, 0}};
constexpr Look kImpactSparks{.burst = 6,
                             .duration = 0,
                             .lifetime = 0.25f,
                             .speed = 6,
                             .speedSpread = 3,
                             .coneAngle = 55,
                             .gravity = {0, -9.8f, 0},
                             .startSize = 0.02f,
                             .endSize = 0.02f,
                             .startColor = {1.0f, 0.8f, 0.4f, 1},
                             .endColor = {1.0f, 0.4f, 0.1f, 0},
                             .additive = true,
                             .stretch = 0.02f};
// A single particle that stands still and swells from 5 to 7 while it fades. Its lifetime also
// bounds the blast's light, which sits on the same object.
constexpr Look kExplosionFlash{.burst = 1,
                               .duration = 0,
                               .lifetime = 0.12f,
                               .speed = 0,
                               .startSize = 5,
                               .endSize = 7,
                               .startColor = {1.0f, 0.9f, 0.7f, 1},
                               .endColor = {1.0f, 0.6f, 0.3f, 0},
                               .additive = true};
// Gravity points up here, so the fire rises, while the drag soon takes away the speed of the
// burst.
constexpr Look kFireball{.burst = 26,
                         .duration = 0,
                         .lifetime = 0.7f,
                         .speed = 4.5f,
                         .speedSpread = 2,
                         .coneAngle = 100,
                         .gravity = {0, 2, 0},
                         .drag = 3,
                         .startSize = 0.9f,
                         .endSize = 2.2f,
                         .startColor = {1.0f, 0.7f, 0.25f, 1},
                         .endColor = {0.6f, 0.12f, 0.03f, 0},
                         .additive = true};
constexpr Look kSmoke{.burst = 22,
                      .duration = 0,
                      .lifetime = 3.2f,
                      .speed = 2.2f,
                      .speedSpread = 1,
                      .coneAngle = 80,
                      .gravity = {0, 0.9f, 0},
                      .drag = 1.2f,
                      .startSize = 1.2f,
                      .endSize = 4.5f,
                      .startColor = {0.22f, 0.2f, 0.19f, 0.75f},
                      .endColor = {0.45f, 0.44f, 0.43f, 0},
                      // Born in one spot, the puffs would stack into a dark ball over the
                      // flash; they thicken as the fireball burns out instead.
                      .fadeIn = 0.45f};
constexpr Look kExplosionSparks{.burst = 30,
                                .duration = 0,
                                .lifetime = 0.8f,
                                .speed = 14,
                                .speedSpread = 6,
                                .coneAngle = 95,
                                .gravity = {0, -9.8f, 0},
                                .startSize = 0.04f,
                                .endSize = 0.04f,
                                .startColor = {1.0f, 0.85f, 0.5f, 1},
                                .endColor = {1.0f, 0.35f, 0.05f, 0},
                                .additive = true,
                                .stretch = 0.03f};
// A strike's look by what it struck: what flies off, how it falls, its colour.
constexpr Look kImpactChips{.burst = 5,
                            .duration = 0,
                            .lifetime = 0.45f,
                            .speed = 3.5f,
                            .speedSpread = 1.5f,
                            .coneAngle = 50,
                            .gravity = {0, -9.8f, 0},
                            .startSize = 0.025f,
                            .endSize = 0.02f,
                            .startColor = {0.35f, 0.33f, 0.3f, 1},
                            .endColor = {0.35f, 0.33f, 0.3f, 0.6f}};
constexpr Look kSplinters{.burst = 7,
                          .duration = 0,
                          .lifetime = 0.5f,
                          .speed = 4,
                          .speedSpread = 2,
                          .coneAngle = 55,
                          .gravity = {0, -9.8f, 0},
                          .startSize = 0.018f,
                          .endSize = 0.014f,
                          .startColor = {0.62f, 0.45f, 0.26f, 1},
                          .endColor = {0.5f, 0.36f, 0.2f, 0.5f},
                          .stretch = 0.025f};
constexpr Look kSnowPuff{.burst = 12,
                         .duration = 0,
                         .lifetime = 0.9f,
                         .speed = 1.6f,
                         .speedSpread = 1,
                         .coneAngle = 60,
                         .gravity = {0, -0.6f, 0},
                         .drag = 2.5f,
                         .startSize = 0.1f,
                         .endSize = 0.55f,
                         .startColor = {0.95f, 0.97f, 1.0f, 0.85f},
                         .endColor = {0.92f, 0.95f, 1.0f, 0}};
constexpr Look kSplash{.burst = 14,
                       .duration = 0,
                       .lifetime = 0.6f,
                       .speed = 4,
                       .speedSpread = 1.5f,
                       .coneAngle = 25,
                       .gravity = {0, -9.8f, 0},
                       .startSize = 0.04f,
                       .endSize = 0.03f,
                       .startColor = {0.8f, 0.88f, 0.92f, 0.9f},
                       .endColor = {0.75f, 0.85f, 0.9f, 0},
                       .stretch = 0.02f};
// Blast debris: dark chunks thrown high that fall back.
constexpr Look kDebris{.burst = 16,
                       .duration = 0,
                       .lifetime = 1.3f,
                       .speed = 9,
                       .speedSpread = 4,
                       .coneAngle = 70,
                       .gravity = {0, -9.8f, 0},
                       .startSize = 0.09f,
                       .endSize = 0.07f,
                       .startColor = {0.16f, 0.14f, 0.12f, 1},
                       .endColor = {0.2f, 0.18f, 0.16f, 0.7f},
                       .stretch = 0.01f};
// No particles: the scorch mark under it stays a while after the smoke has gone.
constexpr Look kScorch{.duration = 15};
// Shorter than the 15 seconds of kScorch: the Mark must shrink the burn away before the effect on
// the same object is done and takes the object with it. Raise both together.
constexpr float kScorchSeconds = 12;
constexpr int kMostBulletHoles = 40;
constexpr float kBulletHoleSeconds = 25;

// Callers adjust the returned effect (lifetime, colours, layer) after setLook has filled it in,
// which changes that one burst and leaves the shared look alone. A forward of almost no length has
// no direction to face, so the object then keeps its initial rotation. The object destroys itself,
// so the reference is for use at once, not for keeping.
eng::ParticleEffect& spawn(eng::Engine& engine, const char* name, const Look& look, eng::Vec3 at,
                           eng::Vec3 forward) {
  eng::Object& object = engine.createObject(name);
  object.transform().setPosition(at);
  if (forward.length() > 1e-4f) object.transform().setEulerAngles(eng::eulerFacing(forward));
  auto& effect = object.add<eng::ParticleEffect>();
  effect.setLook(look);
  effect.destroyWhenDone = true;
  effect.seed = nextSeed();
  return effect;
}

// The light is put on the effect's own object so that it goes out when the effect is destroyed;
// nothing else has to switch it off.
void light(eng::ParticleEffect& effect, eng::Color color, float intensity, float range) {
  auto& l = effect.object().add<eng::PointLight>();
  l.color = color;
  l.intensity = intensity;
  l.range = range;
}

}  // namespace

// Each part is an object of its own because an effect holds just one look, so the layer has to be
// set on every one of them. The light hangs on the core flash and not on the smoke, which would
// keep it burning for over a second.
void muzzleFlash(eng::Engine& engine, eng::Vec3 muzzle, eng::Vec3 forward, int layer, bool smoke) {
  auto& flash = spawn(engine, "MuzzleFlash", kMuzzleFlash, muzzle, forward);
  flash.object().setLayer(layer);
  light(flash, {1.0f, 0.75f, 0.4f, 1}, 3.5f, 9);
  spawn(engine, "MuzzleProngs", kMuzzleProngs, muzzle, forward).object().setLayer(layer);
  spawn(engine, "MuzzleJet", kMuzzleJet, muzzle, forward).object().setLayer(layer);
  if (smoke) spawn(engine, "MuzzleSmoke", kMuzzleSmoke, muzzle, forward).object().setLayer(layer);
}

void tracer(eng::Engine& engine, eng::Vec3 from, eng::Vec3 to) {
  eng::Vec3 line = to - from;
  float length = line.length();
  // Under a metre there is no room for a streak. The check also keeps a line of no length, which
  // has no direction, away from spawn.
  if (length < 1) return;
  // The lifetime is the flight time, so the streak ends at the point struck: 64 m at 320 m/s gives
  // 0.2 s. Without it the tracer would fly on past its target or stop short.
  spawn(engine, "Tracer", kTracer, from, line).lifetime = length / kBulletSpeed;
}

// Most strikes throw their particles back towards the shooter, since the surface's normal is not
// passed in. A surface without a case in the switch would show nothing, so a new kind needs one
// here.
void impact(eng::Engine& engine, eng::Vec3 point, eng::Vec3 towardShooter, sound::Surface surface) {
  const eng::Vec3 out = towardShooter.normalized();
  // The puff fades to its own colour at zero alpha, so it thins out without changing hue.
  auto dust = [&](eng::Color colour) {
    auto& puff = spawn(engine, "ImpactDust", kImpactDust, point, out);
    puff.startColor = colour;
    puff.endColor = {colour.r, colour.g, colour.b, 0};
  };
  using sound::Surface;
  switch (surface) {
    case Surface::Flesh:
      spawn(engine, "BloodPuff", kBloodPuff, point, out);
      break;
    case Surface::Metal:
    case Surface::Glass:
      spawn(engine, "ImpactSparks", kImpactSparks, point, out);
      dust({0.55f, 0.55f, 0.55f, 0.4f});
      break;
    case Surface::Wood:
      spawn(engine, "Splinters", kSplinters, point, out);
      dust({0.55f, 0.45f, 0.33f, 0.5f});
      break;
    case Surface::Dirt:
      dust({0.7f, 0.6f, 0.45f, 0.75f});
      // Only the start colour is replaced; the chips still drift towards the end colour of
      // kImpactChips.
      spawn(engine, "ImpactChips", kImpactChips, point, out).startColor = {0.5f, 0.42f, 0.3f, 1};
      break;
    case Surface::Snow:
      spawn(engine, "SnowPuff", kSnowPuff, point, out);
      break;
    case Surface::Water:
      // Water is thrown straight up, whatever the angle of the shot.
      spawn(engine, "Splash", kSplash, point, {0, 1, 0});
      break;
    case Surface::Hard:
    case Surface::Soft:
      dust({0.62f, 0.58f, 0.52f, 0.7f});
      spawn(engine, "ImpactChips", kImpactChips, point, out);
      break;
  }
}

// Makes room before adding: with 40 holes in the level the oldest is destroyed first, so the new
// one brings the count back to 40. The holes are counted afresh from the engine on each call, so
// there is no list to keep in step when a hole expires or a level ends.
void bulletHole(eng::Engine& engine, eng::Vec3 point, eng::Vec3 normal) {
  // The oldest goes when the level holds as many as it keeps.
  Mark* oldest = nullptr;
  int holes = 0;
  for (eng::Component* c : engine.componentsOfType(Mark::kTypeName)) {
    auto* mark = static_cast<Mark*>(c);
    // Scorch marks carry a Mark too, so the object's name tells the holes apart; renaming the
    // object below without this test would end the limit. Holes already destroyed but still listed
    // must neither count nor be picked again.
    if (mark->object().name() != "BulletHole" || mark->object().destroyed()) continue;
    ++holes;
    if (!oldest || mark->age > oldest->age) oldest = mark;
  }
  if (oldest && holes >= kMostBulletHoles) engine.destroy(oldest->object());
  eng::Object& hole = engine.createObject("BulletHole");
  // Lifted a centimetre off the surface so the two do not flicker through each other.
  hole.transform().setPosition(point + normal * 0.01f);
  // Facing the normal points the object's z axis along it; the further 90 degrees about x bring
  // the cylinder's thin y axis there instead, so the disc lies flat on the surface.
  hole.transform().setEulerAngles(eng::eulerFacing(normal) + eng::Vec3{90, 0, 0});
  auto& look = hole.add<eng::MeshRenderer>();
  look.shape = eng::MeshRenderer::Shape::Cylinder;
  look.size = {0.09f, 0.004f, 0.09f};
  look.castsShadows = false;
  look.color = {0.04f, 0.035f, 0.03f, 1};
  look.material = "Scorch";
  hole.add<Mark>().lifetime = kBulletHoleSeconds;
}

// Keeps the full size, from which onUpdate works out each frame's size. Scaling the current size
// instead would compound from frame to frame. The renderer must therefore have its size before the
// Mark starts, and later changes to its width are overwritten.
void Mark::onStart() {
  if (const auto* look = sibling<eng::MeshRenderer>()) size_ = look->size;
}

void Mark::onUpdate() {
  age += engine().time().deltaTime();
  // Destroys the whole object, with whatever else sits on it, and leaves before the resizing
  // below.
  if (age >= lifetime) {
    engine().destroy(object());
    return;
  }
  // The share of the fade still to run, held at 1 until the fade begins. With a lifetime of 25 and
  // a fade of 5, the mark is full size up to age 20 and half as wide at 22.5. The lower bound on
  // fade avoids a division by zero, and the thickness is left as it is.
  const float left = std::clamp((lifetime - age) / std::max(fade, 1e-3f), 0.f, 1.f);
  if (auto* look = sibling<eng::MeshRenderer>())
    look->size = {size_.x * left, size_.y, size_.z * left};
}

// Draws the blast and shakes the cameras; it deals no damage and pushes nothing.
void explosion(eng::Engine& engine, eng::Vec3 centre) {
  const eng::Vec3 up{0, 1, 0};
  auto& flash = spawn(engine, "ExplosionFlash", kExplosionFlash, centre, up);
  light(flash, {1.0f, 0.7f, 0.4f, 1}, 6, 22);
  spawn(engine, "Fireball", kFireball, centre, up);
  // The smoke starts half a metre above the fire.
  spawn(engine, "Smoke", kSmoke, centre + eng::Vec3{0, 0.5f, 0}, up);
  spawn(engine, "ExplosionSparks", kExplosionSparks, centre, up);
  spawn(engine, "Debris", kDebris, centre, up);

  // The burn lies on whatever the blast went off over (a roof, a hillside, the street), and a
  // blast high in the air leaves none.
  const auto below = eng::raycast(engine, centre + up * 0.2f, up * -1, kScorchReach + 0.2f,
                                  layers::bit(layers::kLevel));
  // The ray starts 0.2 m above the centre so that a blast right on the ground still finds it, and
  // is 0.2 m longer to make up for that: it reaches 1.5 m below the centre.
  if (below) {
    // The empty direction makes spawn leave the rotation alone, so the disc lies level, 2 cm above
    // the point struck.
    auto& scorch = spawn(engine, "Scorch", kScorch, below->point + up * 0.02f, {});
    auto& mark = scorch.object().add<eng::MeshRenderer>();
    // A round burn, not a square one, its soot thinning out to nothing at its rim.
    mark.shape = eng::MeshRenderer::Shape::Cylinder;
    mark.size = {3.2f, 0.02f, 3.2f};
    mark.castsShadows = false;
    mark.color = {0.05f, 0.045f, 0.04f, 1};
    mark.material = "Scorch";
    scorch.object().add<Mark>().lifetime = kScorchSeconds;
  }

  for (eng::Component* c : engine.componentsOfType(CameraShake::kTypeName)) {
    auto* shaker = static_cast<CameraShake*>(c);
    if (!shaker->isActiveAndEnabled()) continue;
    float distance = eng::distance(shaker->object().transform().position(), centre);
    // Falls off evenly with distance: 1 at the centre, 0.6 at 10 m, 0 from 25 m on. The clamp
    // keeps farther blasts from giving a negative strength.
    shaker->shake(std::clamp(1 - distance / kShakeReach, 0.f, 1.f));
  }
}

// Takes the stronger of the two and does not add them, so a string of blasts cannot build up a
// wild swing, and a weak one never cuts short a strong one.
void CameraShake::shake(float strength) {
  strength_ = std::max(strength_, strength);
}

// The offset is measured from this local position, so the shake cannot drift. While a shake runs
// it overwrites the local position, so anything else that moves the camera should move a parent.
void CameraShake::onStart() {
  rest_ = object().transform().localPosition();
}

void CameraShake::onLateUpdate() {
  // The frame in which the strength reaches zero still runs to the end and puts the camera exactly
  // back at rest; only later frames stop here.
  if (strength_ <= 0) return;
  float dt = engine().time().unscaledDeltaTime();
  // A full shake dies away in 0.45 s of unscaled time, so slowing or stopping the game's clock
  // does not stretch it.
  strength_ = std::max(0.f, strength_ - dt / kShakeSeconds);
  phase_ += dt * 55;
  // Squaring makes the shake settle softly: strength 1 swings 0.12 m and strength 0.5 only 0.03 m,
  // before scale. The two axes swing at different rates, so the camera does not just slide to and
  // fro along one line.
  float amount = 0.12f * strength_ * strength_ * scale;
  object().transform().setLocalPosition(
      rest_ + eng::Vec3{std::sin(phase_ * 1.3f), std::sin(phase_ * 1.7f + 1), 0} * amount);
}

}  // namespace kit::effects
