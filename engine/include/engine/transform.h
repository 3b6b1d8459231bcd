#pragma once
// Position and rotation of a scene object, local to its parent. The world transform is kept
// from the last query and rebuilt only after this transform or one of its parents changed.
#include <cstdint>

#include "engine/math.h"

namespace eng {

class Object;
class PhysicsBindings;

// Rotation matrix, rows are the rotated x, y, z axes.
struct Basis {
  Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};

  static Basis fromEuler(Vec3 eulerDeg);  // yaw about y, then pitch about x, then roll about z
  Vec3 toEuler() const;
  Basis operator*(const Basis& local) const;  // this rotation, then local inside it
  Vec3 apply(Vec3 v) const { return right * v.x + up * v.y + forward * v.z; }
  Vec3 applyInverse(Vec3 v) const { return {right.dot(v), up.dot(v), forward.dot(v)}; }
  Basis transposed() const;
};

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markMoved();
  }
  void setLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    markMoved();
  }

  // World space, through the parents.
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 world);
  Basis rotation() const;
  Vec3 forward() const { return rotation().forward; }
  Vec3 right() const { return rotation().right; }
  Vec3 up() const { return rotation().up; }

  // Turns the object so that its forward axis points at target (world space), keeping roll 0.
  void lookAt(Vec3 target);

  // Counts the changes of the world transform (its own or a parent's), so that a copy taken of
  // it, such as a physics body's, can tell it is still current without reading it again.
  uint32_t version() const { return version_; }
  // The world transform changed through the parent: this one and its subtree are out of date.
  void markMoved() {
    ++version_;
    // One test on the common way, a transform already stale on an object with no body.
    if (bodies_ | static_cast<uint32_t>(!stale_)) moved();
  }

 private:
  friend class Object;
  friend class Engine;
  friend class PhysicsBindings;
  // The rest of markMoved: the bodies, the subtree.
  void moved();
  void markSubtreeMoved();
  void refresh() const;
  // Has the physics sync look at this object's bodies before the next step.
  void queueBodies();

  // What a moving object's update touches comes first, in one cache line with its object's
  // switches; the kept world transform after it.
  Object& owner_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  uint32_t version_ = 1;
  mutable bool stale_ = true;
  mutable bool eulerStale_ = true;
  // The first of the object's physics bindings (slot + 1; 0: it has no body), so that a change
  // reaches the sync without the sync visiting every body each step.
  uint32_t bodies_ = 0;
  mutable Vec3 worldPosition_;
  mutable Basis worldRotation_;
  mutable Vec3 worldEuler_;
};

}  // namespace eng
