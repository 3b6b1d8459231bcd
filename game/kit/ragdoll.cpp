#include "game/kit/ragdoll.h"

#include <limits>

#include "engine/joint.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_figure.h"
#include "game/kit/layers.h"

namespace kit {

namespace {

// A throw lifts a little as well as pushing, so the body leaves the ground.
constexpr float kLift = 0.35f;

// The torso keeps the root's body, resized to the chest; the head keeps its own object.
constexpr eng::Vec3 kTorsoSize{0.5f, 0.52f, 0.3f};
constexpr eng::Vec3 kTorsoCentre{0, 0.47f, 0};
constexpr eng::Vec3 kNeck{0, 0.75f, 0};
constexpr float kHeadMass = 2;
// The neck bends and turns only so far.
constexpr float kNeckSwing = 40, kNeckTwist = 50;

// The parts the figure's limbs become, each a body at one of the figure's joints as he stood
// when he died, holding what hung below that joint. A part hangs on its parent at its own origin
// (the joint), its line (down its own axes) kept within swing degrees of the cone's middle (in
// the parent's axes): knees and elbows bend one way, hips and shoulders swing wide, the spine
// and the neck a little.
enum class Joint {
  Pelvis,
  LeftHip,
  LeftKnee,
  RightHip,
  RightKnee,
  LeftShoulder,
  LeftElbow,
  RightShoulder,
  RightElbow
};
struct Limb {
  std::string_view name;
  Joint at;
  int parent;  // index into kLimbs, or -1 for the torso
  eng::Vec3 size, centre;
  eng::Vec3 limb, coneCentre;
  float swing, twist, mass;
};
// Half bent: the middle of a knee's bend (back) and an elbow's (forward).
constexpr eng::Vec3 kKneeMiddle{0, -0.5f, -0.87f};
constexpr eng::Vec3 kElbowMiddle{0, -0.5f, 0.87f};
constexpr eng::Vec3 kDown{0, -1, 0}, kUp{0, 1, 0};
constexpr Limb kLimbs[] = {
    {"Pelvis", Joint::Pelvis, -1, {0.4f, 0.22f, 0.26f}, {0, 0.02f, 0}, kUp, kUp, 30, 25, 4},
    {"Left Leg",
     Joint::LeftHip,
     0,
     {0.17f, 0.38f, 0.19f},
     {0, -0.18f, 0},
     kDown,
     {0, -0.87f, 0.5f},
     65,
     25,
     2.5f},
    {"Left Shin",
     Joint::LeftKnee,
     1,
     {0.15f, 0.32f, 0.17f},
     {0, -0.17f, 0.02f},
     kDown,
     kKneeMiddle,
     62,
     10,
     1.5f},
    {"Right Leg",
     Joint::RightHip,
     0,
     {0.17f, 0.38f, 0.19f},
     {0, -0.18f, 0},
     kDown,
     {0, -0.87f, 0.5f},
     65,
     25,
     2.5f},
    {"Right Shin",
     Joint::RightKnee,
     3,
     {0.15f, 0.32f, 0.17f},
     {0, -0.17f, 0.02f},
     kDown,
     kKneeMiddle,
     62,
     10,
     1.5f},
    {"Left Arm",
     Joint::LeftShoulder,
     -1,
     {0.12f, 0.32f, 0.13f},
     {0, -0.15f, 0},
     kDown,
     kDown,
     100,
     60,
     1.2f},
    {"Left Forearm",
     Joint::LeftElbow,
     5,
     {0.1f, 0.34f, 0.11f},
     {0, -0.17f, 0},
     kDown,
     kElbowMiddle,
     62,
     40,
     1},
    {"Right Arm",
     Joint::RightShoulder,
     -1,
     {0.12f, 0.32f, 0.13f},
     {0, -0.15f, 0},
     kDown,
     kDown,
     100,
     60,
     1.2f},
    {"Right Forearm",
     Joint::RightElbow,
     7,
     {0.1f, 0.34f, 0.11f},
     {0, -0.17f, 0},
     kDown,
     kElbowMiddle,
     62,
     40,
     1},
};

eng::Object* jointOf(const EnemyFigure& figure, Joint joint) {
  switch (joint) {
    case Joint::Pelvis:
      return figure.pelvis.get();
    case Joint::LeftHip:
      return figure.leftHip.get();
    case Joint::LeftKnee:
      return figure.leftKnee.get();
    case Joint::RightHip:
      return figure.rightHip.get();
    case Joint::RightKnee:
      return figure.rightKnee.get();
    case Joint::LeftShoulder:
      return figure.leftShoulder.get();
    case Joint::LeftElbow:
      return figure.leftElbow.get();
    case Joint::RightShoulder:
      return figure.rightShoulder.get();
    case Joint::RightElbow:
      return figure.rightElbow.get();
  }
  return nullptr;
}

void joinTo(eng::Object& part, eng::Object& to, eng::Vec3 anchor, eng::Vec3 limb,
            eng::Vec3 coneCentre, float swing, float twist) {
  auto& joint = part.add<eng::BallJoint>();
  joint.connectedBody = to;
  joint.anchor = anchor;
  joint.limb = limb;
  joint.coneCentre = coneCentre.normalized();
  joint.swingLimit = swing;
  joint.twistLimit = twist;
}

// The body comes apart: the root becomes the torso, carrying the chest; the head and a part for
// each of the figure's joints hang on it, each carrying the figure's pieces below its joint.
Ragdoll& fallApart(Enemy& enemy) {
  eng::Engine& engine = enemy.engine();
  eng::Object& root = enemy.object();
  auto& ragdoll = root.add<Ragdoll>();
  ragdoll.parts.emplace_back(root);
  if (auto* box = root.get<eng::BoxCollider>()) {
    box->setSize(kTorsoSize);
    box->setCenter(kTorsoCentre);
  }
  if (auto* look = root.get<eng::MeshRenderer>()) {
    look->size = kTorsoSize;
    look->center = kTorsoCentre;
  }
  eng::Object* group = root.parent();
  const EnemyFigure* figure = root.get<EnemyFigure>();
  if (figure) {
    // The chest and the rifle stay with the torso and the right hand; below the hips the
    // pelvis's own part carries the legs.
    if (eng::Object* chest = figure->chest.get()) chest->setParent(&root);
    if (eng::Object* rifle = figure->rifle.get()) rifle->setParent(figure->rightElbow.get());
    std::vector<eng::Object*> made;  // per limb, null where the figure lacks the joint
    for (const Limb& limb : kLimbs) {
      eng::Object* pivot = jointOf(*figure, limb.at);
      eng::Object* parent = limb.parent < 0 ? &root : made[size_t(limb.parent)];
      if (!pivot || !parent) {
        made.push_back(nullptr);
        continue;
      }
      eng::Object& part = engine.createObject(std::string(limb.name), group);
      made.push_back(&part);
      part.setLayer(layers::kEnemyPart);
      part.transform().setPosition(pivot->transform().position());
      part.transform().setEulerAngles(pivot->transform().eulerAngles());
      part.add<eng::Rigidbody>(limb.mass);
      part.add<eng::BoxCollider>(limb.size, limb.centre);
      // Not drawn (the figure's pieces are), but it names what a bullet strikes.
      auto& look = part.add<eng::MeshRenderer>();
      look.size = limb.size;
      look.center = limb.centre;
      look.material = "Cloth";
      look.setEnabled(false);
      // The joint is the part's own origin, where the figure's joint was.
      joinTo(part, *parent, {}, limb.limb, limb.coneCentre, limb.swing, limb.twist);
      pivot->setParent(&part);
      ragdoll.parts.emplace_back(part);
    }
  }
  for (eng::Object* child : std::vector<eng::Object*>(root.children())) {
    if (child->layer() != layers::kEnemyPart || !child->get<eng::Collider>()) continue;
    // The head leaves the torso's hierarchy to be a body of its own, hanging at the neck.
    eng::Vec3 neck = kNeck - child->transform().localPosition();
    child->setParent(group);
    child->add<eng::Rigidbody>(kHeadMass);
    joinTo(*child, root, neck, kUp, kUp, kNeckSwing, kNeckTwist);
    ragdoll.parts.emplace_back(*child);
  }
  return ragdoll;
}

eng::Rigidbody* nearestPart(const Ragdoll& ragdoll, eng::Vec3 point) {
  eng::Rigidbody* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const eng::ObjectRef& ref : ragdoll.parts) {
    eng::Object* part = ref.get();
    auto* body = part ? part->get<eng::Rigidbody>() : nullptr;
    const auto* box = part ? part->get<eng::BoxCollider>() : nullptr;
    if (!body || !box) continue;
    const eng::Transform& t = part->transform();
    float d = eng::distance(t.position() + t.rotation().apply(box->center()), point);
    if (d < best) {
      best = d;
      nearest = body;
    }
  }
  return nearest;
}

}  // namespace

void ragdollDeath(Enemy& enemy, eng::Rigidbody* struck, float force, eng::Vec3 direction,
                  eng::Vec3 point) {
  enemy.dieUncounted();
  Ragdoll* ragdoll = enemy.sibling<Ragdoll>();
  if (!ragdoll) ragdoll = &fallApart(enemy);
  if (auto* torso = enemy.sibling<eng::Rigidbody>()) {
    torso->setKinematic(false);
    torso->setFreezeRotation(false);
  }
  eng::Rigidbody* body = nearestPart(*ragdoll, point);
  if (!body) body = struck ? struck : enemy.sibling<eng::Rigidbody>();
  if (!body) return;
  eng::Vec3 push = (direction.normalized() + eng::Vec3{0, kLift, 0}).normalized() * force;
  body->addImpulse(push, point - body->object().transform().position());
}

}  // namespace kit
