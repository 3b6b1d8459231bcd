#pragma once
// Which collider owns each physics body, and where body and object last agreed. A body's
// userData is its binding's key (slot index and generation), so contacts and ray hits lead back
// to the collider through a handle, and a key whose collider is gone finds nothing.
#include <cstdint>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/physics.h"
#include "engine/physics_world.h"
#include "engine/transform.h"

namespace eng {

struct PhysicsBinding {
  ComponentRef<Collider> collider;  // empty while the slot is free
  // The same collider for the sync before each step, which visits every body: the collider's
  // onDestroy removes the binding before its memory goes, so this never outlives it.
  Collider* owner = nullptr;
  BodyId body;
  BodyMotion motion = BodyMotion::Static;
  int layer = 0;
  // The object's world transform when the body was last placed from it or wrote it back.
  Vec3 syncedPosition, syncedEuler;
  uint32_t syncedVersion = 0;  // the transform's version() then (0: never synced)
  uint32_t generation = 1;

  bool inUse() const { return collider.serial() != 0; }
};

// Where a collider's shape centre is for an object at this world transform, and back.
inline Vec3 bodyCentreOf(Vec3 objectPosition, Vec3 euler, Vec3 center) {
  return center == Vec3{} ? objectPosition : objectPosition + Basis::fromEuler(euler).apply(center);
}
inline Vec3 objectPositionOf(Vec3 bodyCentre, Vec3 euler, Vec3 center) {
  return center == Vec3{} ? bodyCentre : bodyCentre - Basis::fromEuler(euler).apply(center);
}

class PhysicsBindings {
 public:
  uint64_t add(const PhysicsBinding& binding);
  void remove(uint64_t key);
  // The binding of that key, or null once it was removed.
  PhysicsBinding* find(uint64_t key);
  // The collider behind a body's userData, or null when it is gone.
  Collider* collider(uint64_t key);

  // Every slot, in use or not (see PhysicsBinding::inUse).
  std::vector<PhysicsBinding>& slots() { return slots_; }

 private:
  std::vector<PhysicsBinding> slots_;
  std::vector<uint32_t> freeSlots_;
};

}  // namespace eng
