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
  // The same collider for the sync before each step: the collider's onDestroy removes the
  // binding before its memory goes, so this never outlives it.
  Collider* owner = nullptr;
  BodyId body;
  BodyMotion motion = BodyMotion::Static;
  int layer = 0;
  // The object's world transform when the body was last placed from it or wrote it back.
  Vec3 syncedPosition, syncedEuler;
  uint32_t syncedVersion = 0;  // the transform's version() then (0: never synced)
  uint32_t generation = 1;
  uint32_t nextOnObject = 0;  // the object's next binding (slot + 1; 0: none)
  bool queued = false;        // waiting for the sync before the next step

  bool inUse() const { return collider.serial() != 0; }
};

// Where a collider's shape centre is for an object at this world transform, and back.
inline Vec3 bodyCentreOf(Vec3 objectPosition, Vec3 euler, Vec3 center) {
  return center == Vec3{} ? objectPosition : objectPosition + Basis::fromEuler(euler).apply(center);
}
inline Vec3 objectPositionOf(Vec3 bodyCentre, Vec3 euler, Vec3 center) {
  return center == Vec3{} ? bodyCentre : bodyCentre - Basis::fromEuler(euler).apply(center);
}

// The sync before each step visits only the bindings queued since the last one: their object
// moved (itself or through a parent), changed layer or was destroyed, or their collider was
// enabled again. A new body is placed where its object is when it is made, and the rest (the
// level's walls) cost nothing.
class PhysicsBindings {
 public:
  // The binding's owner must be set.
  uint64_t add(const PhysicsBinding& binding);
  void remove(uint64_t key);
  void setMotion(uint64_t key, BodyMotion motion);
  // The binding of that key, or null once it was removed.
  PhysicsBinding* find(uint64_t key);
  // The collider behind a body's userData, or null when it is gone.
  Collider* collider(uint64_t key);

  // Every slot, in use or not (see PhysicsBinding::inUse).
  std::vector<PhysicsBinding>& slots() { return slots_; }

  // Queues the binding of that key for the next sync.
  void queue(uint64_t key);
  // Queues every binding of a chain that starts at first (slot + 1, as Transform keeps it).
  void queueChain(uint32_t first);
  // The slots queued until now, each once and in slot order (some may be free by now), for the
  // sync to visit; the queue starts empty again.
  const std::vector<uint32_t>& takeQueued();
  // The slots of dynamic bodies, in slot order: the ones a step moves.
  const std::vector<uint32_t>& dynamic() const { return dynamic_; }

 private:
  void queueSlot(uint32_t index);

  std::vector<PhysicsBinding> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> queued_, taken_;
  std::vector<uint32_t> dynamic_;  // sorted
};

}  // namespace eng
