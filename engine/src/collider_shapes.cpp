/*
 * Box and capsule colliders keep their dimensions as fields; the setters store the new value and
 * then call rebuildBody, and describeShape writes the current dimensions into a BodyDef.
 */
#include "engine/physics.h"

namespace eng {

BoxCollider::BoxCollider(Vec3 size, Vec3 center) : Collider(center), size_(size) {}

void BoxCollider::setSize(Vec3 size) {
  size_ = size;
  rebuildBody();
}

void BoxCollider::describeShape(BodyDef& def) const {
  def.shape = ShapeKind::Box;
  // Half extents run from centre to face: a size of 2 by 4 by 6 becomes 1 by 2 by 3.
  def.halfExtents = size_ * 0.5f;
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 center)
    : Collider(center), radius_(radius), height_(height) {}

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  rebuildBody();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  rebuildBody();
}

void CapsuleCollider::describeShape(BodyDef& def) const {
  def.shape = ShapeKind::Capsule;
  def.radius = radius_;
  def.height = height_;
}

}  // namespace eng
