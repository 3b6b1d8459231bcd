/*
 * Keeps a ball joint between this object's body and the connected object's. Each fixed update
 * builds it once both bodies exist, and builds it anew when either body has been replaced or the
 * joint has gone from the physics world. Disabling or destroying the component removes it.
 */
#include "engine/joint.h"

#include "engine/engine.h"
#include "engine/physics.h"

namespace eng {

namespace {

BodyId bodyOf(const Object* object) {
  const Collider* collider = object ? object->get<Collider>() : nullptr;
  return collider ? collider->body() : BodyId{};
}

}  // namespace

bool BallJoint::joined() const {
  return engine().physics().contains(joint_);
}

void BallJoint::onFixedUpdate() {
  BodyId own = bodyOf(&object()), other = bodyOf(connectedBody.get());
  if (!own || !other) return;
  if (joined() && own == own_ && other == other_) return;
  PhysicsWorld& world = engine().physics();
  world.removeJoint(joint_);
  const Transform& t = object().transform();
  // The anchor is in this object's axes, turned and moved into the world without its scale.
  const Vec3 pivot = t.position() + t.rotation().apply(anchor);
  if (swingLimit > 0) {
    // limb turns with this object, coneCentre with the connected one.
    const PhysicsWorld::JointCone cone{t.rotation().apply(limb),
                                       connectedBody->transform().rotation().apply(coneCentre),
                                       swingLimit, twistLimit};
    joint_ = world.addBallJoint(own, other, pivot, &cone);
  } else {
    joint_ = world.addBallJoint(own, other, pivot);
  }
  own_ = own;
  other_ = other;
}

void BallJoint::onDisable() {
  engine().physics().removeJoint(joint_);
  joint_ = {};
}

void BallJoint::onDestroy() {
  onDisable();
}

}  // namespace eng
