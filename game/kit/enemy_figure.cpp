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

// An arm: the shoulder pivot carries the upper arm, the elbow pivot at its end the forearm and
// the hand. Both hang straight down when unturned.
constexpr float kUpperArm = 0.3f;  // shoulder to elbow
constexpr float kForearm = 0.31f;  // elbow to the hand's middle
constexpr Vec3 kShoulderAt{0.29f, 0.62f, 0};
// Aiming, the left shoulder comes forward and in, as a shooter's does to reach the fore-end.
constexpr Vec3 kLeftShoulderAiming{-0.25f, 0.61f, 0.07f};

eng::Object& arm(eng::Engine& engine, eng::Object& root, const char* name, float side,
                 eng::ObjectRef& elbow) {
  eng::Object& shoulder = pivot(engine, root, name, {side * kShoulderAt.x, kShoulderAt.y, 0});
  // Past the elbow a little, so that the bent joint shows no gap.
  piece(engine, shoulder, "UpperArm", Shape::Box, {0, -0.16f, 0}, {0.12f, 0.36f, 0.13f}, kUniform,
        "Cloth");
  piece(engine, shoulder, "Armband", Shape::Box, {0, -0.12f, 0}, {0.135f, 0.09f, 0.145f}, kAccent,
        "Cloth");
  eng::Object& joint = pivot(engine, shoulder, "Elbow", {0, -kUpperArm, 0});
  piece(engine, joint, "Forearm", Shape::Box, {0, -0.13f, 0}, {0.105f, 0.28f, 0.115f}, kUniform,
        "Cloth");
  piece(engine, joint, "Hand", Shape::Box, {0, -kForearm, 0}, {0.09f, 0.1f, 0.1f}, kSkin, "Skin");
  elbow = joint;
  return shoulder;
}

// Where the rifle sits (local to the enemy's root) and its pitch and yaw in degrees.
struct RiflePlace {
  Vec3 at;
  float pitch, yaw;
};
// Aiming at rest and at the top of a shot's kick: back into the shoulder, muzzle up.
constexpr RiflePlace kAimed{{0.1f, 0.63f, 0.4f}, 0, 0};
constexpr RiflePlace kKicked{{0.1f, 0.63f, 0.34f}, -8, 0};
// Carried low in the right hand, the muzzle down and forward, a little across the legs.
constexpr RiflePlace kCarried{{0.22f, 0.1f, 0.3f}, 34, -12};
// The hands on the rifle, local to it: the grip behind the middle, the fore-end ahead of it.
constexpr Vec3 kGrip{0, -0.08f, -0.12f};
constexpr Vec3 kForeEnd{0, -0.08f, 0.11f};

// An arm's turn: the shoulder's euler angles and the elbow's bend (a negative pitch).
struct ArmTurn {
  Vec3 shoulder;
  float elbow;
};

// The arm from shoulder that puts the hand's middle at hand (both local to the root), its elbow
// bent out towards elbowTowards.
ArmTurn reach(Vec3 shoulder, Vec3 hand, Vec3 elbowTowards) {
  const Vec3 toHand = hand - shoulder;
  const float d = std::fmin(std::fmax(toHand.length(), kForearm - kUpperArm + 0.01f),
                            kUpperArm + kForearm - 0.001f);
  const Vec3 n = toHand.normalized();
  const Vec3 out = (elbowTowards - n * elbowTowards.dot(n)).normalized();
  // The angle at the shoulder between the hand and the elbow, and the elbow's bend.
  const float atShoulder =
      std::acos((kUpperArm * kUpperArm + d * d - kForearm * kForearm) / (2 * kUpperArm * d));
  const float inside =
      std::acos((kUpperArm * kUpperArm + kForearm * kForearm - d * d) / (2 * kUpperArm * kForearm));
  const Vec3 upper = n * std::cos(atShoulder) + out * std::sin(atShoulder);
  const Vec3 bend = n * std::sin(atShoulder) - out * std::cos(atShoulder);
  eng::Basis b;
  b.up = -upper;
  b.forward = bend;
  b.right = b.up.cross(b.forward);
  return {b.toEuler(), inside * eng::kRadToDeg - 180};
}

Vec3 onRifle(const RiflePlace& r, Vec3 local) {
  return r.at + eng::Basis::fromEuler({r.pitch, r.yaw, 0}).apply(local);
}

// Aiming, the arms' turns on the rifle at a place, solved once: the right elbow out and down,
// the left down and a little out under the rifle.
struct Hold {
  ArmTurn right, left;
};
Hold aimingHold(const RiflePlace& r) {
  return {reach(kShoulderAt, onRifle(r, kGrip), {1, -1, 0}),
          reach(kLeftShoulderAiming, onRifle(r, kForeEnd), {-0.4f, -1, 0})};
}

// Between two turns, the angles of b taken within half a turn of a's (see nearTo).
ArmTurn mix(const ArmTurn& a, const ArmTurn& b, float t) {
  return {a.shoulder + (b.shoulder - a.shoulder) * t, a.elbow + (b.elbow - a.elbow) * t};
}
Vec3 nearTo(Vec3 a, Vec3 b) {
  return a + Vec3{std::remainder(b.x - a.x, 360.f), std::remainder(b.y - a.y, 360.f),
                  std::remainder(b.z - a.z, 360.f)};
}

struct Holds {
  Hold aimed, kicked;
  ArmTurn carrying;
};
const Holds& holds() {
  static const Holds h = [] {
    // Carrying, the right elbow bends back and a little out, as a hanging arm's does.
    Holds made{aimingHold(kAimed), aimingHold(kKicked),
               reach(kShoulderAt, onRifle(kCarried, kGrip), {0.3f, 0, -1})};
    made.kicked.right.shoulder = nearTo(made.aimed.right.shoulder, made.kicked.right.shoulder);
    made.kicked.left.shoulder = nearTo(made.aimed.left.shoulder, made.kicked.left.shoulder);
    return made;
  }();
  return h;
}

void place(const eng::ObjectRef& ref, Vec3 at, Vec3 euler) {
  if (eng::Object* o = ref.get()) {
    o->transform().setLocalPosition(at);
    o->transform().setLocalEulerAngles(euler);
  }
}

void turn(const eng::ObjectRef& ref, Vec3 euler) {
  if (eng::Object* o = ref.get()) o->transform().setLocalEulerAngles(euler);
}
void turn(const eng::ObjectRef& ref, float pitchDegrees) {
  turn(ref, {pitchDegrees, 0, 0});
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

  const Holds& h = holds();
  if (aiming) {
    // Rifle to the shoulder, both hands on it: the right at the grip, the left under the
    // fore-end; a shot's kick carries rifle and hands back together.
    const ArmTurn right = mix(h.aimed.right, h.kicked.right, kick_);
    const ArmTurn left = mix(h.aimed.left, h.kicked.left, kick_);
    turn(rightShoulder, right.shoulder);
    turn(rightElbow, right.elbow);
    place(leftShoulder, kLeftShoulderAiming, left.shoulder);
    turn(leftElbow, left.elbow);
    place(rifle, kAimed.at + (kKicked.at - kAimed.at) * kick_, {kKicked.pitch * kick_, 0, 0});
  } else {
    // The rifle carried in the right hand; the left arm hangs a little bent and swings against
    // the left leg, further and more bent at a run.
    turn(rightShoulder, h.carrying.shoulder);
    turn(rightElbow, h.carrying.elbow);
    const float armSwing = swing * 0.6f;
    const float bend = pose == Pose::Run ? 55.f : 14.f;
    place(leftShoulder, {-kShoulderAt.x, kShoulderAt.y, 0}, {-6 - armSwing, 0, -5});
    turn(leftElbow, -bend - std::fmax(0.f, armSwing) * 0.8f);
    place(rifle, kCarried.at, {kCarried.pitch, kCarried.yaw, 0});
  }
}

void buildEnemyFigure(eng::Engine& engine, eng::Object& root, eng::Object& head) {
  auto& figure = root.add<EnemyFigure>();
  piece(engine, root, "Torso", Shape::Box, {0, 0.36f, 0}, {0.44f, 0.68f, 0.26f}, kUniform, "Cloth");
  piece(engine, root, "Vest", Shape::Box, {0, 0.42f, 0}, {0.47f, 0.4f, 0.3f}, kVest, "Webbing");
  // The neck carries the head over the shoulders: without it the head floats above the collar.
  piece(engine, root, "Neck", Shape::Box, {0, 0.76f, 0}, {0.13f, 0.2f, 0.13f}, kSkin, "Skin");
  piece(engine, root, "Hips", Shape::Box, {0, 0.0f, 0}, {0.38f, 0.16f, 0.24f}, kUniform, "Cloth");
  figure.leftHip = leg(engine, root, "LeftHip", -1);
  figure.rightHip = leg(engine, root, "RightHip", 1);
  figure.leftShoulder = arm(engine, root, "LeftShoulder", -1, figure.leftElbow);
  figure.rightShoulder = arm(engine, root, "RightShoulder", 1, figure.rightElbow);
  eng::Object& rifle =
      piece(engine, root, "Rifle", Shape::Box, kCarried.at, {0.06f, 0.1f, 0.78f}, kGun, "Metal");
  eng::Object& muzzle = engine.createObject("Muzzle", &rifle);
  muzzle.transform().setLocalPosition({0, 0.02f, 0.42f});
  figure.rifle = rifle;
  figure.muzzle = muzzle;
  piece(engine, head, "Face", Shape::Sphere, {0, -0.02f, 0}, {0.23f, 0.27f, 0.25f}, kSkin, "Skin");
  piece(engine, head, "Helmet", Shape::Sphere, {0, 0.06f, -0.01f}, {0.3f, 0.2f, 0.32f}, kAccent,
        "Helmet");
}

}  // namespace kit
