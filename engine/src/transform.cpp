#include "engine/transform.h"

#include <cmath>

#include "engine/object.h"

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

Basis Basis::fromEuler(Vec3 e) { return yaw(e.y) * (pitch(e.x) * roll(e.z)); }

Basis Basis::operator*(const Basis& local) const {
  return {apply(local.right), apply(local.up), apply(local.forward)};
}

Basis Basis::transposed() const {
  return {{right.x, up.x, forward.x}, {right.y, up.y, forward.y}, {right.z, up.z, forward.z}};
}

Vec3 Basis::toEuler() const {
  float pitchDeg = std::asin(std::fmax(-1.f, std::fmin(1.f, -forward.y))) * kRadToDeg;
  float yawDeg = std::atan2(forward.x, forward.z) * kRadToDeg;
  float rollDeg = std::atan2(right.y, up.y) * kRadToDeg;
  return {pitchDeg, yawDeg, rollDeg};
}

Vec3 Transform::position() const {
  const Object* parent = owner_.parent();
  if (!parent) return localPosition_;
  const Transform& p = parent->transform();
  return p.position() + p.rotation().apply(localPosition_);
}

void Transform::setPosition(Vec3 world) {
  const Object* parent = owner_.parent();
  if (!parent) {
    localPosition_ = world;
    return;
  }
  const Transform& p = parent->transform();
  localPosition_ = p.rotation().applyInverse(world - p.position());
}

Basis Transform::rotation() const {
  Basis local = Basis::fromEuler(localEuler_);
  const Object* parent = owner_.parent();
  return parent ? parent->transform().rotation() * local : local;
}

Vec3 Transform::eulerAngles() const {
  return owner_.parent() ? rotation().toEuler() : localEuler_;
}

void Transform::setEulerAngles(Vec3 world) {
  const Object* parent = owner_.parent();
  if (!parent) {
    localEuler_ = world;
    return;
  }
  localEuler_ = (parent->transform().rotation().transposed() * Basis::fromEuler(world)).toEuler();
}

void Transform::lookAt(Vec3 target) {
  Vec3 direction = target - position();
  if (direction.length() < 1e-6f) return;
  setEulerAngles(eulerFacing(direction));
}

}  // namespace eng
