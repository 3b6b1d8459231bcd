/*
 * Gives an object mass and motion by acting on the physics body that its Collider owns; the
 * Rigidbody holds no body itself. Settings that a body is built with take effect by rebuilding it,
 * while velocity and impulses go straight to the physics world.
 */
#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/physics_world.h"

namespace eng {

Rigidbody::Rigidbody(float mass) : mass_(mass) {}

BodyId Rigidbody::body() const {
  // With several colliders, velocity and impulses reach only the body of the one that get returns.
  const Collider* collider = object().get<Collider>();
  return collider ? collider->body() : BodyId{};
}

void Rigidbody::setMass(float mass) {
  mass_ = mass;
  if (Collider* collider = object().get<Collider>()) collider->rebuildBody();
}

void Rigidbody::setKinematic(bool kinematic) {
  kinematic_ = kinematic;
  refreshColliders();
}

// Bodies made before this Rigidbody arrived, or before a change, were made for another motion.
void Rigidbody::refreshColliders() {
  Object& owner = object();
  for (size_t i = 0; i < owner.components().size(); ++i) {
    auto* collider = dynamic_cast<Collider*>(owner.components()[i].get());
    // Colliders without a body, or already of the wanted motion, are left alone.
    if (collider && collider->body() && collider->motion() != collider->wantedMotion())
      collider->rebuildBody();
  }
}

void Rigidbody::setAngularFactor(Vec3 factor) {
  angularFactor_ = factor;
  engine().physics().setAngularFactor(body(), factor);
}

Vec3 Rigidbody::velocity() const {
  return engine().physics().linearVelocity(body());
}

void Rigidbody::setVelocity(Vec3 metresPerSecond) {
  engine().physics().setLinearVelocity(body(), metresPerSecond);
}

void Rigidbody::addImpulse(Vec3 impulse, Vec3 relativePoint) {
  engine().physics().applyImpulse(body(), impulse, relativePoint);
}

void Rigidbody::addForce(Vec3 force) {
  // The impulse covers one fixed step, so a lasting force must be added again on every step.
  addImpulse(force * Time::kFixedStep);
}

void Rigidbody::onAwake() {
  refreshColliders();
}

}  // namespace eng
