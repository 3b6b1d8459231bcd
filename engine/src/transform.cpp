/*
 * Keeps world positions and rotations as caches over the local values. A move only marks the
 * subtree stale and queues physics bodies; the next read refreshes the parents first, then the
 * transform itself. World setters convert into the parent's space and go through the local
 * setters, while a transform without a parent uses its local values directly.
 */
#include "engine/transform.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "physics_bindings.h"

namespace eng {

namespace {

Basis yaw(float deg) {
  float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
  return {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
}

// Positive pitch looks down.
Basis pitch(float deg) {
  float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
  return {{1, 0, 0}, {0, c, s}, {0, -s, c}};
}

Basis roll(float deg) {
  float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
  return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
}

}  // namespace

Basis Basis::fromEuler(Vec3 e) {
  // Roll acts first, then pitch, then yaw; toEuler relies on this order.
  return yaw(e.y) * (pitch(e.x) * roll(e.z));
}

Basis Basis::operator*(const Basis& local) const {
  return {apply(local.right), apply(local.up), apply(local.forward)};
}

Basis Basis::transposed() const {
  return {{right.x, up.x, forward.x}, {right.y, up.y, forward.y}, {right.z, up.z, forward.z}};
}

Vec3 Basis::toEuler() const {
  // Rounding can push the sine just past 1, where asin gives NaN. Pitch comes back within -90 to
  // 90, so angles may differ from those set: pitch 120 alone returns as 60, with yaw and roll at
  // 180.
  float pitchDeg = std::asin(std::fmax(-1.f, std::fmin(1.f, -forward.y))) * kRadToDeg;
  float yawDeg = std::atan2(forward.x, forward.z) * kRadToDeg;
  float rollDeg = std::atan2(right.y, up.y) * kRadToDeg;
  return {pitchDeg, yawDeg, rollDeg};
}

void Transform::moved() {
  // Done even when already stale, as the early stop below concerns only the marking.
  if (bodies_) queueBodies();
  // A stale transform's subtree is stale too (a refresh refreshes the parents first), and each
  // of them counted a change when it went stale: the walk stops there.
  if (!stale_) markSubtreeMoved();
}

void Transform::queueBodies() {
  owner_.engine().physicsBindings().queueChain(bodies_);
}

void Transform::markSubtreeMoved() {
  // The angles have their own flag because a refresh leaves them uncomputed until they are asked
  // for.
  stale_ = eulerStale_ = true;
  for (Object* child : owner_.children()) child->transform().markMoved();
}

void Transform::refresh() const {
  if (!stale_) return;
  const Object* parent = owner_.parent();
  Basis local = Basis::fromEuler(localEuler_);
  if (parent) {
    const Transform& p = parent->transform();
    p.refresh();
    worldPosition_ = p.worldPosition_ + p.worldRotation_.apply(localPosition_);
    worldRotation_ = p.worldRotation_ * local;
  } else {
    worldPosition_ = localPosition_;
    worldRotation_ = local;
  }
  stale_ = false;
}

Vec3 Transform::position() const {
  if (!owner_.parent()) return localPosition_;
  refresh();
  return worldPosition_;
}

void Transform::setPosition(Vec3 world) {
  const Object* parent = owner_.parent();
  if (!parent) {
    setLocalPosition(world);
    return;
  }
  const Transform& p = parent->transform();
  // Undoes refresh in reverse: with the parent at (10, 0, 0) and yaw 90, world (15, 0, 0) becomes
  // local (0, 0, 5).
  setLocalPosition(p.rotation().applyInverse(world - p.position()));
}

Basis Transform::rotation() const {
  refresh();
  return worldRotation_;
}

Vec3 Transform::eulerAngles() const {
  if (!owner_.parent()) return localEuler_;
  if (eulerStale_) {
    worldEuler_ = rotation().toEuler();
    eulerStale_ = false;
  }
  return worldEuler_;
}

void Transform::setEulerAngles(Vec3 world) {
  const Object* parent = owner_.parent();
  if (!parent) {
    setLocalEulerAngles(world);
    return;
  }
  setLocalEulerAngles(
      (parent->transform().rotation().transposed() * Basis::fromEuler(world)).toEuler());
}

void Transform::lookAt(Vec3 target) {
  Vec3 direction = target - position();
  // Too short to give a direction, so the rotation stays as it is.
  if (direction.length() < 1e-6f) return;
  setEulerAngles(eulerFacing(direction));
}

}  // namespace eng
