/*
 * Ties a collider to its body in the physics world through a binding, a record looked up by the
 * handle binding_. The first enable makes both; disabling only switches the body off, and
 * destruction removes both. Changing the centre or the layers it collides with replaces the body
 * under the same binding. A Rigidbody on the same object decides how the body moves.
 */
#include "engine/engine.h"
#include "engine/physics.h"
#include "physics_bindings.h"

namespace eng {

void Collider::setCenter(Vec3 center) {
  center_ = center;
  rebuildBody();
}

BodyId Collider::body() const {
  const PhysicsBinding* binding = engine().physicsBindings().find(binding_);
  return binding ? binding->body : BodyId{};
}

BodyMotion Collider::motion() const {
  const PhysicsBinding* binding = engine().physicsBindings().find(binding_);
  // The binding holds the motion last given to the body; before there is one, the answer is the
  // motion it would get now.
  return binding ? binding->motion : wantedMotion();
}

BodyMotion Collider::wantedMotion() const {
  const Rigidbody* rigidbody = sibling<Rigidbody>();
  if (!rigidbody) return BodyMotion::Static;
  // A Rigidbody drives one collider, the one get<Collider>() returns; others on the object are
  // kinematic whatever the mass.
  if (rigidbody->isKinematic() || object().get<Collider>() != this) return BodyMotion::Kinematic;
  return rigidbody->mass() > 0 ? BodyMotion::Dynamic : BodyMotion::Static;
}

BodyDef Collider::bodyDef() const {
  BodyDef def;
  describeShape(def);
  const Transform& transform = object().transform();
  def.eulerDegrees = transform.eulerAngles();
  def.position = bodyCentreOf(transform.position(), def.eulerDegrees, center_);
  // Only the collider the Rigidbody drives takes its mass, kept while kinematic for a switch back.
  const Rigidbody* rigidbody = sibling<Rigidbody>();
  def.mass = rigidbody && object().get<Collider>() == this ? rigidbody->mass() : 0;
  def.kinematic = wantedMotion() == BodyMotion::Kinematic;
  def.layer = object().layer();
  def.collidesWith = collidesWith_;
  def.userData = binding_;
  def.enabled = isActiveAndEnabled();
  return def;
}

void Collider::createBody() {
  PhysicsBindings& bindings = engine().physicsBindings();
  // The binding has to exist before bodyDef runs, which puts its handle into the body's user data.
  // A rebuild finds the old binding and keeps its handle.
  if (!bindings.find(binding_)) {
    PhysicsBinding fresh;
    fresh.collider = ComponentRef<Collider>(this);
    fresh.owner = this;
    binding_ = bindings.add(fresh);
  }
  PhysicsWorld& world = engine().physics();
  BodyDef def = bodyDef();
  BodyId body = world.createBody(def);
  if (const Rigidbody* rigidbody = sibling<Rigidbody>())
    world.setAngularFactor(body, rigidbody->angularFactor());

  PhysicsBinding& binding = *bindings.find(binding_);
  binding.body = body;
  bindings.setMotion(binding_, wantedMotion());
  binding.layer = object().layer();
  // The object's own position is noted here, not the body's centre, which center_ may set apart
  // from it.
  binding.syncedPosition = object().transform().position();
  binding.syncedEuler = def.eulerDegrees;
}

void Collider::setCollidesWith(uint32_t layers) {
  collidesWith_ = layers;
  rebuildBody();
}

void Collider::rebuildBody() {
  // Before the first enable there is nothing to rebuild; createBody will read the new settings
  // then.
  if (!binding_) return;
  PhysicsBinding* binding = engine().physicsBindings().find(binding_);
  if (!binding) return;
  PhysicsWorld& world = engine().physics();
  // Motion and velocity are read first, since the old body is about to go and createBody
  // overwrites the binding.
  bool wasDynamic = binding->motion == BodyMotion::Dynamic;
  Vec3 velocity = world.linearVelocity(binding->body);
  world.destroyBody(binding->body);
  createBody();
  if (wasDynamic) world.setLinearVelocity(body(), velocity);  // ignored unless still dynamic
}

void Collider::onEnable() {
  PhysicsBindings& bindings = engine().physicsBindings();
  PhysicsBinding* binding = bindings.find(binding_);
  if (!binding) {
    // A new body already takes the current transform, layer and enabled state, so the steps below
    // are not needed.
    createBody();
    return;
  }
  // Its layer may have changed while it was out of the world.
  bindings.queue(binding_);
  // The object may have moved while its body was out of the world.
  PhysicsWorld& world = engine().physics();
  const Transform& transform = object().transform();
  binding->syncedPosition = transform.position();
  binding->syncedEuler = transform.eulerAngles();
  world.setTransform(binding->body,
                     bodyCentreOf(binding->syncedPosition, binding->syncedEuler, center_),
                     binding->syncedEuler);
  // Switched on only after the move, so that it does not come back at its old place.
  world.setEnabled(binding->body, true);
}

void Collider::onDisable() {
  // Body and binding are kept, for onEnable to bring the same body back.
  engine().physics().setEnabled(body(), false);
}

void Collider::onDestroy() {
  // The body goes first, because body() finds it through the binding removed next.
  engine().physics().destroyBody(body());
  engine().physicsBindings().remove(binding_);
  binding_ = 0;
}

}  // namespace eng
