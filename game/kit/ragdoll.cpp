#include "game/kit/ragdoll.h"

#include <limits>

#include "engine/joint.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/enemy.h"
#include "game/kit/layers.h"

namespace kit {

namespace {

// A throw lifts a little as well as pushing, so the body leaves the ground.
constexpr float kLift = 0.35f;

// The standing body, by the enemy's root (the body's centre, 0.75 m above its feet), in the
// enemy's own axes. The torso keeps the root's body; the head keeps its own object.
constexpr eng::Vec3 kTorsoSize{0.5f, 0.52f, 0.3f};
constexpr eng::Vec3 kTorsoCentre{0, 0.47f, 0};
constexpr eng::Vec3 kNeck{0, 0.75f, 0};
constexpr float kHeadMass = 2;

struct Limb {
  std::string_view name;
  eng::Vec3 size, centre;
  eng::Vec3 joint;  // where it hangs on the torso, or on the pelvis
  bool onPelvis;
  float mass;
};
constexpr Limb kLimbs[] = {
    {"Pelvis", {0.45f, 0.22f, 0.28f}, {0, 0.1f, 0}, {0, 0.21f, 0}, false, 4},
    {"Left Leg", {0.17f, 0.74f, 0.17f}, {-0.12f, -0.38f, 0}, {-0.12f, 0, 0}, true, 3},
    {"Right Leg", {0.17f, 0.74f, 0.17f}, {0.12f, -0.38f, 0}, {0.12f, 0, 0}, true, 3},
    {"Left Arm", {0.14f, 0.6f, 0.14f}, {-0.34f, 0.42f, 0}, {-0.32f, 0.7f, 0}, false, 2},
    {"Right Arm", {0.14f, 0.6f, 0.14f}, {0.34f, 0.42f, 0}, {0.32f, 0.7f, 0}, false, 2},
};
constexpr eng::Color kUniform{0.29f, 0.33f, 0.13f, 1};

void joinTo(eng::Object& part, eng::Object& to, eng::Vec3 anchor) {
  auto& joint = part.add<eng::BallJoint>();
  joint.connectedBody = to;
  joint.anchor = anchor;
}

// The body comes apart: the root becomes the torso, the head and the new limbs hang on it.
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
  const eng::Transform& at = root.transform();
  eng::Basis turn = at.rotation();
  eng::Object* group = root.parent();
  eng::Object& pelvis = engine.createObject("Pelvis", group);
  for (const Limb& limb : kLimbs) {
    eng::Object& part =
        limb.name == "Pelvis" ? pelvis : engine.createObject(std::string(limb.name), group);
    part.setLayer(layers::kEnemyPart);
    part.transform().setPosition(at.position() + turn.apply(limb.centre));
    part.transform().setEulerAngles(at.eulerAngles());
    part.add<eng::Rigidbody>(limb.mass);
    part.add<eng::BoxCollider>(limb.size);
    auto& look = part.add<eng::MeshRenderer>();
    look.size = limb.size;
    look.color = kUniform;
    look.material = "Cloth";
    joinTo(part, limb.onPelvis ? pelvis : root, limb.joint - limb.centre);
    ragdoll.parts.emplace_back(part);
  }
  for (eng::Object* child : std::vector<eng::Object*>(root.children())) {
    if (child->layer() != layers::kEnemyPart || !child->get<eng::Collider>()) continue;
    // The head leaves the torso's hierarchy to be a body of its own, hanging at the neck.
    eng::Vec3 neck = kNeck - child->transform().localPosition();
    child->setParent(group);
    child->add<eng::Rigidbody>(kHeadMass);
    joinTo(*child, root, neck);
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
