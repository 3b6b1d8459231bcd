#include "game/kit/enemy_figure.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/render.h"
#include "game/common/mesh_piece.h"
#include "game/kit/effects.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/soldier_rifle.h"

namespace kit {

namespace {

using Shape = eng::MeshRenderer::Shape;
using eng::Color;
using eng::Vec3;

// Grey-green fatigues against any ground; the rust accents carry through fog.
constexpr Color kUniform{0.26f, 0.29f, 0.22f, 1};
constexpr Color kVest{0.17f, 0.19f, 0.15f, 1};
constexpr Color kPouch{0.21f, 0.22f, 0.16f, 1};
constexpr Color kStrap{0.1f, 0.1f, 0.09f, 1};
constexpr Color kAccent{0.78f, 0.32f, 0.10f, 1};
constexpr Color kAccentDark{0.55f, 0.22f, 0.08f, 1};
constexpr Color kHood{0.30f, 0.31f, 0.22f, 1};
constexpr Color kBoots{0.09f, 0.08f, 0.07f, 1};
constexpr Color kGlove{0.11f, 0.10f, 0.09f, 1};
constexpr Color kPad{0.13f, 0.13f, 0.12f, 1};
constexpr Color kEyes{0.05f, 0.04f, 0.04f, 1};
constexpr Color kLens{0.25f, 0.35f, 0.38f, 1};
constexpr Color kBuckle{0.35f, 0.33f, 0.28f, 1};
// Skin tones from fair to dark; each soldier has one by where he comes in.
constexpr std::array<Color, 5> kSkins = {{{0.86f, 0.68f, 0.55f, 1},
                                          {0.78f, 0.58f, 0.44f, 1},
                                          {0.64f, 0.46f, 0.33f, 1},
                                          {0.48f, 0.33f, 0.23f, 1},
                                          {0.34f, 0.23f, 0.16f, 1}}};

eng::Object& piece(eng::Engine& engine, eng::Object& parent, const char* name, Shape shape, Vec3 at,
                   Vec3 size, Color color, const char* material, Vec3 turn = {}) {
  return common::addMeshPiece(engine, parent, name, shape, at, size, color, material, turn);
}

eng::Object& box(eng::Engine& engine, eng::Object& parent, const char* name, Vec3 at, Vec3 size,
                 Color color, const char* material, Vec3 turn = {}) {
  return piece(engine, parent, name, Shape::Box, at, size, color, material, turn);
}

eng::Object& pivot(eng::Engine& engine, eng::Object& parent, const char* name, Vec3 at) {
  eng::Object& p = engine.createObject(name, &parent);
  p.transform().setLocalPosition(at);
  return p;
}

// A leg: the hip pivot carries the thigh, the knee pivot at its end the shin, the knee pad and the
// boot, the sole at the feet.
constexpr float kThigh = 0.36f;  // hip to knee
constexpr float kShin = 0.34f;   // knee to sole
constexpr Vec3 kHipAt{0.1f, -0.05f, 0};

eng::Object& leg(eng::Engine& engine, eng::Object& pelvis, const char* name, float side,
                 eng::ObjectRef& knee) {
  eng::Object& hip = pivot(engine, pelvis, name, {side * kHipAt.x, kHipAt.y, 0});
  box(engine, hip, "Thigh", {0, -0.18f, 0}, {0.17f, 0.4f, 0.19f}, kUniform, "Fatigues");
  box(engine, hip, "Thigh Pocket", {side * 0.085f, -0.2f, 0.01f}, {0.03f, 0.12f, 0.12f}, kUniform,
      "Fatigues");
  eng::Object& joint = pivot(engine, hip, "Knee", {0, -kThigh, 0});
  box(engine, joint, "Shin", {0, -0.14f, 0}, {0.15f, 0.3f, 0.16f}, kUniform, "Fatigues");
  box(engine, joint, "Knee Pad", {0, -0.03f, 0.085f}, {0.135f, 0.11f, 0.045f}, kPad, "Webbing");
  box(engine, joint, "Boot Shaft", {0, -0.23f, 0}, {0.16f, 0.1f, 0.175f}, kBoots, "Fatigues");
  box(engine, joint, "Boot", {0, -0.29f, 0.035f}, {0.165f, 0.1f, 0.27f}, kBoots, "Fatigues");
  knee = joint;
  return hip;
}

// An arm: the shoulder pivot carries the upper arm, the elbow pivot at its end the forearm and
// the gloved hand. Both hang straight down when unturned.
constexpr float kUpperArm = 0.3f;  // shoulder to elbow
constexpr float kForearm = 0.31f;  // elbow to the hand's middle
constexpr Vec3 kShoulderAt{0.29f, 0.62f, 0};
// Aiming, the left shoulder comes forward and in, as a shooter's does to reach the fore-end.
constexpr Vec3 kLeftShoulderAiming{-0.25f, 0.61f, 0.07f};

eng::Object& arm(eng::Engine& engine, eng::Object& chest, const char* name, float side,
                 eng::ObjectRef& elbow) {
  eng::Object& shoulder = pivot(engine, chest, name, {side * kShoulderAt.x, kShoulderAt.y, 0});
  // Past the elbow a little, so that the bent joint shows no gap.
  box(engine, shoulder, "UpperArm", {0, -0.16f, 0}, {0.12f, 0.36f, 0.13f}, kUniform, "Fatigues");
  box(engine, shoulder, "Shoulder Patch", {0, -0.03f, 0}, {0.13f, 0.06f, 0.14f}, kAccentDark,
      "Fatigues");
  box(engine, shoulder, "Armband", {0, -0.12f, 0}, {0.135f, 0.09f, 0.145f}, kAccent, "Fatigues");
  eng::Object& joint = pivot(engine, shoulder, "Elbow", {0, -kUpperArm, 0});
  box(engine, joint, "Forearm", {0, -0.13f, 0}, {0.105f, 0.28f, 0.115f}, kUniform, "Fatigues");
  box(engine, joint, "Cuff", {0, -0.25f, 0}, {0.11f, 0.04f, 0.12f}, kStrap, "Webbing");
  box(engine, joint, "Glove", {0, -kForearm, 0.01f}, {0.09f, 0.11f, 0.1f}, kGlove, "Fatigues");
  elbow = joint;
  return shoulder;
}

// Where the rifle sits (local to the chest) and its pitch and yaw in degrees.
struct RiflePlace {
  Vec3 at;
  float pitch, yaw;
};
// Aiming at rest and at the top of a shot's kick: back into the shoulder, muzzle up.
constexpr RiflePlace kAimed{{0.1f, 0.63f, 0.4f}, 0, 0};
constexpr RiflePlace kKicked{{0.1f, 0.63f, 0.34f}, -8, 0};
// Carried low in the right hand, the muzzle down and forward, a little across the legs.
constexpr RiflePlace kCarried{{0.22f, 0.1f, 0.3f}, 34, -12};

// An arm's turn: the shoulder's euler angles and the elbow's bend (a negative pitch).
struct ArmTurn {
  Vec3 shoulder;
  float elbow;
};

// The arm from shoulder that puts the hand's middle at hand (both local to the chest), its elbow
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
Hold aimingHold(const RiflePlace& r, const RifleHold& on) {
  return {reach(kShoulderAt, onRifle(r, on.grip), {1, -1, 0}),
          reach(kLeftShoulderAiming, onRifle(r, on.foreEnd), {-0.4f, -1, 0})};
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
Holds holdsFor(const RifleHold& on) {
  // Carrying, the right elbow bends back and a little out, as a hanging arm's does.
  Holds made{aimingHold(kAimed, on), aimingHold(kKicked, on),
             reach(kShoulderAt, onRifle(kCarried, on.grip), {0.3f, 0, -1})};
  made.kicked.right.shoulder = nearTo(made.aimed.right.shoulder, made.kicked.right.shoulder);
  made.kicked.left.shoulder = nearTo(made.aimed.left.shoulder, made.kicked.left.shoulder);
  return made;
}

RifleKind rifleOf(EnemyRole role) {
  return role == EnemyRole::Marksman ? RifleKind::Long
         : role == EnemyRole::Rusher ? RifleKind::Short
                                     : RifleKind::Assault;
}

// Each rifle's holds, solved once.
const Holds& holds(EnemyRole role) {
  static const std::array<Holds, 3> h = {holdsFor(holdOf(RifleKind::Assault)),
                                         holdsFor(holdOf(RifleKind::Long)),
                                         holdsFor(holdOf(RifleKind::Short))};
  return h[size_t(rifleOf(role))];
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

// A number in [0, 1) from a place, the same for the same place.
float placeHash(Vec3 p) {
  const float v = std::sin(p.x * 12.9898f + p.z * 78.233f + p.y * 37.719f) * 43758.547f;
  return v - std::floor(v);
}

// The face: its shape (jaw, chin, nose, brow, ears) in a skin tone, and the eyes.
void face(eng::Engine& engine, eng::Object& head, Color skin) {
  const Color brow{skin.r * 0.85f, skin.g * 0.82f, skin.b * 0.8f, 1};
  piece(engine, head, "Face", Shape::Sphere, {0, -0.02f, 0}, {0.22f, 0.27f, 0.24f}, skin, "Skin");
  box(engine, head, "Jaw", {0, -0.1f, 0.03f}, {0.15f, 0.06f, 0.16f}, skin, "Skin");
  box(engine, head, "Chin", {0, -0.13f, 0.085f}, {0.08f, 0.04f, 0.05f}, skin, "Skin");
  box(engine, head, "Nose", {0, -0.035f, 0.125f}, {0.035f, 0.06f, 0.04f}, skin, "Skin",
      {-10, 0, 0});
  box(engine, head, "Brow", {0, 0.02f, 0.108f}, {0.17f, 0.028f, 0.04f}, brow, "Skin");
  for (float side : {-1.f, 1.f}) {
    box(engine, head, "Eye", {side * 0.045f, -0.005f, 0.116f}, {0.035f, 0.018f, 0.012f}, kEyes,
        "Skin");
    box(engine, head, "Ear", {side * 0.112f, -0.025f, 0}, {0.03f, 0.065f, 0.045f}, skin, "Skin");
  }
}

// A rifleman's helmet: the rust shell and its brim, goggles on a strap round it, a chin strap.
// A rusher's is lower and bare.
void helmet(eng::Engine& engine, eng::Object& head, bool goggles) {
  const float tall = goggles ? 0.2f : 0.17f;
  piece(engine, head, "Helmet", Shape::Sphere, {0, 0.06f, -0.01f}, {0.3f, tall, 0.32f}, kAccent,
        "Helmet");
  piece(engine, head, "Brim", Shape::Cylinder, {0, 0.025f, -0.01f}, {0.31f, 0.025f, 0.335f},
        kAccentDark, "Helmet");
  for (float side : {-1.f, 1.f})
    box(engine, head, "Chin Strap", {side * 0.108f, -0.06f, 0.02f}, {0.012f, 0.15f, 0.02f}, kStrap,
        "Webbing", {-12, 0, 0});
  box(engine, head, "Chin Strap", {0, -0.14f, 0.055f}, {0.2f, 0.012f, 0.02f}, kStrap, "Webbing");
  if (!goggles) return;
  piece(engine, head, "Goggle Strap", Shape::Cylinder, {0, 0.075f, -0.01f}, {0.305f, 0.03f, 0.33f},
        kStrap, "Webbing");
  for (float side : {-1.f, 1.f})
    box(engine, head, "Goggle", {side * 0.048f, 0.085f, 0.148f}, {0.072f, 0.048f, 0.03f}, kLens,
        "Glass");
}

// A marksman's hood over the head and shoulders and the rust cap on it, its brim wide.
void hoodAndCap(eng::Engine& engine, eng::Object& head, eng::Object& chest) {
  piece(engine, head, "Hood", Shape::Sphere, {0, 0.01f, -0.05f}, {0.28f, 0.3f, 0.26f}, kHood,
        "Fatigues");
  piece(engine, head, "Cap", Shape::Sphere, {0, 0.09f, -0.01f}, {0.26f, 0.13f, 0.28f}, kAccent,
        "Fatigues");
  piece(engine, head, "Cap Brim", Shape::Cylinder, {0, 0.065f, 0.01f}, {0.36f, 0.016f, 0.38f},
        kAccentDark, "Fatigues");
  box(engine, chest, "Shroud", {0, 0.67f, -0.05f}, {0.42f, 0.1f, 0.26f}, kHood, "Fatigues");
}

// What each role wears over his jacket: a rifleman's full vest with three pouches and a pack, a
// marksman's lighter vest, a rusher's chest rig of magazine pouches and a scarf.
void kit(eng::Engine& engine, eng::Object& chest, EnemyRole role) {
  if (role == EnemyRole::Rusher) {
    box(engine, chest, "Chest Rig", {0, 0.38f, 0.02f}, {0.4f, 0.2f, 0.29f}, kVest, "Webbing");
    for (float x : {-0.1f, 0.f, 0.1f})
      box(engine, chest, "Pouch", {x, 0.36f, 0.16f}, {0.07f, 0.11f, 0.045f}, kPouch, "Webbing");
    piece(engine, chest, "Scarf", Shape::Cylinder, {0, 0.72f, 0.01f}, {0.21f, 0.08f, 0.21f},
          kAccent, "Fatigues");
  } else {
    const bool full = role == EnemyRole::Rifleman;
    box(engine, chest, "Vest", {0, 0.42f, 0}, {0.47f, full ? 0.4f : 0.34f, 0.3f}, kVest, "Webbing");
    static constexpr float kThree[] = {-0.14f, 0, 0.14f}, kTwo[] = {-0.1f, 0.1f};
    for (float x : full ? std::span<const float>(kThree) : std::span<const float>(kTwo))
      box(engine, chest, "Pouch", {x, 0.31f, 0.165f}, {0.11f, 0.13f, 0.05f}, kPouch, "Webbing");
    if (full)
      box(engine, chest, "Pack", {0, 0.44f, -0.18f}, {0.3f, 0.32f, 0.08f}, kPouch, "Webbing");
  }
  for (float side : {-1.f, 1.f})
    box(engine, chest, "Shoulder Strap", {side * 0.14f, 0.665f, 0}, {0.075f, 0.04f, 0.29f}, kStrap,
        "Webbing");
}

// A leg's share of a pair of steps spent on the ground.
constexpr float kStance = 0.6f;

// A leg's turn at a point of its pair of steps (0 to 1, on the ground from 0): the hip's pitch
// in radians (forward negative) and the knee's bend in degrees. On the ground the foot moves
// back along a straight line from sinSwing ahead to sinSwing behind (as shares of the leg's
// length); in the air it swings forward again, the knee bending to lift it.
struct Step {
  float hip, knee;
  bool planted;
};
Step stepAt(float u, float sinSwing) {
  if (u < kStance) return {std::asin(sinSwing * (2 * u / kStance - 1)), 0, true};
  const float t = (u - kStance) / (1 - kStance);
  const float eased = t * t * (3 - 2 * t);
  const float swing = std::asin(sinSwing);
  return {swing * (1 - 2 * eased), (20 + 60 * sinSwing) * std::sin(3.1415927f * t), false};
}

}  // namespace

void EnemyFigure::describe(eng::TypeBuilder<EnemyFigure>&) {}

void EnemyFigure::onLateUpdate() {
  const auto* ai = sibling<EnemyAI>();
  const auto* enemy = sibling<Enemy>();
  if (!ai || (enemy && enemy->dead())) return;
  const float dt = engine().time().deltaTime();
  const double now = engine().time().gameTime();
  using Pose = EnemyAI::Pose;
  const Pose pose = ai->pose();
  const bool aiming = pose == Pose::Aim || pose == Pose::Fire;

  // The stride follows how far he really moved, so his feet keep to the ground: through a pair of
  // steps each foot stands on the ground for most of it, sliding back under him at just his
  // speed (a straight line along the ground), then swings forward with the knee bent to lift it.
  const Vec3 at = object().transform().position();
  float moved = hadPlace_ ? Vec3{at.x - lastPlace_.x, 0, at.z - lastPlace_.z}.length() : 0;
  if (dt <= 0 || moved > 2) moved = 0;  // a new place, not a step
  lastPlace_ = at;
  hadPlace_ = true;
  if (dt > 0) speed_ += (moved / dt - speed_) * std::fmin(1.f, dt * 8);
  const float reach = std::fmin(0.42f, speed_ < 0.1f ? 0.f : 0.16f + 0.07f * speed_);
  const float legReach = kThigh + kShin;
  const float sinSwing = reach / legReach;  // the foot's reach ahead and behind, as an angle
  if (sinSwing > 0) stride_ = std::fmod(stride_ + moved * kStance / (2 * reach), 1.f);
  const Step left = stepAt(stride_, sinSwing),
             right = stepAt(std::fmod(stride_ + 0.5f, 1.f), sinSwing);
  // The hips ride as low as the planted leg reaches, so it stands on the ground.
  const auto plantedDrop = [&](const Step& step) {
    return step.planted ? legReach * (1 - std::cos(step.hip)) : 0.f;
  };
  const float stepDrop = std::fmax(plantedDrop(left), plantedDrop(right));

  // Down behind cover he crouches: the hips sink, the thighs come forward and the shins reach
  // back to the feet, the body leans over the knees.
  crouch_ += ((ai->ducked() ? 1.f : 0.f) - crouch_) * std::fmin(1.f, dt * 6);
  const float walking = 1 - crouch_;
  const float drop = 0.34f * crouch_ + stepDrop * walking;
  const float thigh = 70 * crouch_ * eng::kDegToRad;
  const float shinCos = std::fmax(
      -1.f, std::fmin(1.f, (legReach - 0.34f * crouch_ - kThigh * std::cos(thigh)) / kShin));
  const float shin = std::acos(shinCos);
  const float crouchHip = -thigh * eng::kRadToDeg, crouchKnee = (thigh + shin) * eng::kRadToDeg;
  turn(leftHip, crouchHip + left.hip * eng::kRadToDeg * walking);
  turn(rightHip, crouchHip + right.hip * eng::kRadToDeg * walking);
  turn(leftKnee, crouchKnee + left.knee * walking);
  turn(rightKnee, crouchKnee + right.knee * walking);
  // The arms swing against the legs, as far as the hips do.
  const float swing = left.hip * eng::kRadToDeg;

  // A hit he lives through throws his chest back and round, and he recovers (a shot on the head
  // always kills).
  if (enemy && enemy->lastHitAt > lastHitSeen_) {
    lastHitSeen_ = enemy->lastHitAt;
    flinch_ = 1;
  }
  flinch_ *= std::exp(-7 * dt);
  const float bodyFlinch = flinch_;

  // Breathing at rest: the chest rises and falls every few seconds.
  const float breath =
      0.008f * float(std::sin(now * 1.8)) * (speed_ < 0.3f ? 1.f : 0.3f) * (aiming ? 0.5f : 1.f);
  const float lean = 14 * crouch_ + (pose == Pose::Run ? 8.f : 0.f);
  place(pelvis, {0, -drop, 0}, {});
  place(chest, {0, breath, 0}, {lean - 16 * bodyFlinch, 10 * bodyFlinch, 0});
  // The head's looks follow the chest's lean and sink (the head's box stays put).
  const float headLean = (lean - 16 * bodyFlinch) * eng::kDegToRad;
  constexpr float kNeckUp = 0.95f;
  place(headLook,
        {0, kNeckUp * std::cos(headLean) - kNeckUp - drop + breath, kNeckUp * std::sin(headLean)},
        {lean - 16 * bodyFlinch, 0, 0});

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

  const Holds& h = holds(dressedAs);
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
    const float armSwing = swing * 0.6f * walking;
    const float bend = pose == Pose::Run ? 55.f : 14.f;
    place(leftShoulder, {-kShoulderAt.x, kShoulderAt.y, 0}, {-6 - armSwing, 0, -5});
    turn(leftElbow, -bend - std::fmax(0.f, armSwing) * 0.8f);
    place(rifle, kCarried.at, {kCarried.pitch, kCarried.yaw, 0});
  }
}

void buildEnemyFigure(eng::Engine& engine, eng::Object& root, eng::Object& head, EnemyRole role) {
  auto& figure = root.add<EnemyFigure>();
  figure.dressedAs = role;
  eng::Object& pelvis = pivot(engine, root, "Pelvis Pivot", {});
  eng::Object& chest = pivot(engine, pelvis, "Chest", {});
  figure.pelvis = pelvis;
  figure.chest = chest;

  box(engine, chest, "Torso", {0, 0.36f, 0}, {0.44f, 0.68f, 0.26f}, kUniform, "Fatigues");
  box(engine, chest, "Collar", {0, 0.69f, 0}, {0.3f, 0.06f, 0.22f}, kUniform, "Fatigues");
  const Color skin = kSkins[std::min<size_t>(size_t(placeHash(root.transform().position()) * 5),
                                             kSkins.size() - 1)];
  // The neck carries the head over the shoulders: without it the head floats above the collar.
  box(engine, chest, "Neck", {0, 0.76f, -0.01f}, {0.12f, 0.16f, 0.12f}, skin, "Skin");
  kit(engine, chest, role);

  box(engine, pelvis, "Hips", {0, 0, 0}, {0.38f, 0.16f, 0.24f}, kUniform, "Fatigues");
  box(engine, pelvis, "Belt", {0, 0.06f, 0}, {0.4f, 0.07f, 0.27f}, kStrap, "Webbing");
  box(engine, pelvis, "Buckle", {0, 0.06f, 0.138f}, {0.06f, 0.045f, 0.015f}, kBuckle, "Metal");
  for (float side : {-1.f, 1.f})
    box(engine, pelvis, "Hip Pouch", {side * 0.17f, 0.01f, 0.05f}, {0.07f, 0.1f, 0.1f}, kPouch,
        "Webbing");
  figure.leftHip = leg(engine, pelvis, "LeftHip", -1, figure.leftKnee);
  figure.rightHip = leg(engine, pelvis, "RightHip", 1, figure.rightKnee);
  figure.leftShoulder = arm(engine, chest, "LeftShoulder", -1, figure.leftElbow);
  figure.rightShoulder = arm(engine, chest, "RightShoulder", 1, figure.rightElbow);

  eng::Object& rifle = pivot(engine, chest, "Rifle", kCarried.at);
  const RifleKind kind = rifleOf(role);
  buildSoldierRifle(engine, rifle, kind);
  eng::Object& muzzle = engine.createObject("Muzzle", &rifle);
  muzzle.transform().setLocalPosition(holdOf(kind).muzzle);
  figure.rifle = rifle;
  figure.muzzle = muzzle;

  eng::Object& looks = pivot(engine, head, "Head Look", {});
  figure.headLook = looks;
  face(engine, looks, skin);
  if (role == EnemyRole::Marksman)
    hoodAndCap(engine, looks, chest);
  else
    helmet(engine, looks, role == EnemyRole::Rifleman);
}

}  // namespace kit
