#include "game/kit/enemy_figure.h"

#include <cmath>

#include "engine/render.h"
#include "game/kit/effects.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"

namespace kit {

namespace {

using Shape = eng::MeshRenderer::Shape;
using eng::Color;
using eng::Vec3;

// Grey-green fatigues against any ground; the rust accents carry through fog.
constexpr Color kUniform{0.26f, 0.29f, 0.22f, 1};
constexpr Color kVest{0.17f, 0.19f, 0.15f, 1};
constexpr Color kAccent{0.78f, 0.32f, 0.10f, 1};
constexpr Color kSkin{0.78f, 0.60f, 0.46f, 1};
constexpr Color kBoots{0.09f, 0.08f, 0.07f, 1};
constexpr Color kGun{0.08f, 0.08f, 0.09f, 1};

eng::Object& piece(eng::Engine& engine, eng::Object& parent, const char* name, Shape shape, Vec3 at,
                   Vec3 size, Color color, const char* material) {
  eng::Object& p = engine.createObject(name, &parent);
  p.transform().setLocalPosition(at);
  auto& look = p.add<eng::MeshRenderer>();
  look.shape = shape;
  look.size = size;
  look.color = color;
  look.material = material;
  return p;
}

eng::Object& pivot(eng::Engine& engine, eng::Object& parent, const char* name, Vec3 at) {
  eng::Object& p = engine.createObject(name, &parent);
  p.transform().setLocalPosition(at);
  return p;
}

eng::Object& leg(eng::Engine& engine, eng::Object& root, const char* name, float side) {
  eng::Object& hip = pivot(engine, root, name, {side * 0.1f, -0.05f, 0});
  piece(engine, hip, "Leg", Shape::Box, {0, -0.34f, 0}, {0.16f, 0.68f, 0.18f}, kUniform, "Cloth");
  piece(engine, hip, "Boot", Shape::Box, {0, -0.65f, 0.04f}, {0.17f, 0.1f, 0.27f}, kBoots, "Cloth");
  return hip;
}

eng::Object& arm(eng::Engine& engine, eng::Object& root, const char* name, float side) {
  eng::Object& shoulder = pivot(engine, root, name, {side * 0.29f, 0.62f, 0});
  piece(engine, shoulder, "Arm", Shape::Box, {0, -0.28f, 0}, {0.12f, 0.56f, 0.13f}, kUniform,
        "Cloth");
  piece(engine, shoulder, "Armband", Shape::Box, {0, -0.12f, 0}, {0.135f, 0.09f, 0.145f}, kAccent,
        "Cloth");
  piece(engine, shoulder, "Hand", Shape::Box, {0, -0.6f, 0}, {0.09f, 0.1f, 0.1f}, kSkin, "Skin");
  return shoulder;
}

void turn(const eng::ObjectRef& ref, float pitchDegrees, float yawDegrees = 0) {
  if (eng::Object* o = ref.get()) o->transform().setLocalEulerAngles({pitchDegrees, yawDegrees, 0});
}

}  // namespace

void EnemyFigure::describe(eng::TypeBuilder<EnemyFigure>&) {}

void EnemyFigure::onLateUpdate() {
  const auto* ai = sibling<EnemyAI>();
  const auto* enemy = sibling<Enemy>();
  if (!ai || (enemy && enemy->dead())) return;
  const float dt = engine().time().deltaTime();
  using Pose = EnemyAI::Pose;
  const Pose pose = ai->pose();
  const bool moving = pose == Pose::Walk || pose == Pose::Run;
  const bool aiming = pose == Pose::Aim || pose == Pose::Fire;
  stride_ = std::fmod(stride_ + dt * (pose == Pose::Run ? 10.f : moving ? 6.f : 0.f), 6.2831853f);
  const float swing = std::sin(stride_) * (pose == Pose::Run ? 42.f : moving ? 26.f : 0.f);
  turn(leftHip, swing);
  turn(rightHip, -swing);

  // A new shot: the rifle kicks, flashes and draws the shot's line.
  const auto& shots = ai->tracers();
  if (!shots.empty() && shots.back().at > lastShotAt_) {
    lastShotAt_ = shots.back().at;
    kick_ = 1;
    if (const eng::Object* m = muzzle.get()) {
      const Vec3 from = m->transform().position();
      effects::muzzleFlash(engine(), from, shots.back().to - from, object().layer());
      effects::tracer(engine(), from, shots.back().to);
    }
  }
  kick_ *= std::exp(-12 * dt);

  if (aiming) {
    // Rifle to the shoulder, both arms along it: the right hand on the grip, the left under the
    // fore-end, so both arms turn in towards the rifle.
    turn(rightShoulder, -82, -14);
    turn(leftShoulder, -88, 28);
    if (eng::Object* r = rifle.get()) {
      r->transform().setLocalPosition({0.1f, 0.52f, 0.42f - 0.06f * kick_});
      r->transform().setLocalEulerAngles({-8 * kick_, 0, 0});
    }
  } else {
    // Low ready: the rifle across the body, arms swinging a little with the stride.
    turn(rightShoulder, -30 + swing * 0.3f);
    turn(leftShoulder, -50 - swing * 0.3f);
    if (eng::Object* r = rifle.get()) {
      r->transform().setLocalPosition({0.05f, 0.26f, 0.32f});
      r->transform().setLocalEulerAngles({30, -20, 0});
    }
  }
}

void buildEnemyFigure(eng::Engine& engine, eng::Object& root, eng::Object& head) {
  auto& figure = root.add<EnemyFigure>();
  piece(engine, root, "Torso", Shape::Box, {0, 0.36f, 0}, {0.44f, 0.68f, 0.26f}, kUniform, "Cloth");
  piece(engine, root, "Vest", Shape::Box, {0, 0.42f, 0}, {0.47f, 0.4f, 0.3f}, kVest, "Canvas");
  // The neck carries the head over the shoulders: without it the head floats above the collar.
  piece(engine, root, "Neck", Shape::Box, {0, 0.76f, 0}, {0.13f, 0.2f, 0.13f}, kSkin, "Skin");
  piece(engine, root, "Hips", Shape::Box, {0, 0.0f, 0}, {0.38f, 0.16f, 0.24f}, kUniform, "Cloth");
  figure.leftHip = leg(engine, root, "LeftHip", -1);
  figure.rightHip = leg(engine, root, "RightHip", 1);
  figure.leftShoulder = arm(engine, root, "LeftShoulder", -1);
  figure.rightShoulder = arm(engine, root, "RightShoulder", 1);
  eng::Object& rifle = piece(engine, root, "Rifle", Shape::Box, {0.05f, 0.26f, 0.32f},
                             {0.06f, 0.1f, 0.78f}, kGun, "Metal");
  eng::Object& muzzle = engine.createObject("Muzzle", &rifle);
  muzzle.transform().setLocalPosition({0, 0.02f, 0.42f});
  figure.rifle = rifle;
  figure.muzzle = muzzle;
  piece(engine, head, "Face", Shape::Sphere, {0, -0.02f, 0}, {0.23f, 0.27f, 0.25f}, kSkin, "Skin");
  piece(engine, head, "Helmet", Shape::Sphere, {0, 0.06f, -0.01f}, {0.3f, 0.2f, 0.32f}, kAccent,
        "Metal");
}

}  // namespace kit
