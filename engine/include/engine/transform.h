#pragma once
// Position and rotation of a scene object, local to its parent.
#include "engine/math.h"

namespace eng {

class Object;

// Rotation matrix, rows are the rotated x, y, z axes.
struct Basis {
  Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};

  static Basis fromEuler(Vec3 eulerDeg);  // yaw about y, then pitch about x, then roll about z
  Vec3 toEuler() const;
  Basis operator*(const Basis& local) const;   // this rotation, then local inside it
  Vec3 apply(Vec3 v) const { return right * v.x + up * v.y + forward * v.z; }
  Vec3 applyInverse(Vec3 v) const { return {right.dot(v), up.dot(v), forward.dot(v)}; }
  Basis transposed() const;
};

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }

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

 private:
  Object& owner_;
  Vec3 localPosition_;
  Vec3 localEuler_;
};

}  // namespace eng
