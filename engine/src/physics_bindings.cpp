/*
 * Keeps the link between physics bodies and colliders in reusable slots, addressed by keys of slot
 * index and generation. add fills a slot and puts it at the head of its object's chain; remove
 * unlinks it and advances the generation so old keys no longer match. Slots wait in queued_ until
 * takeQueued hands them over sorted, and dynamic_ lists those whose motion is Dynamic.
 */
#include "physics_bindings.h"

#include <algorithm>

#include "engine/object.h"

namespace eng {

namespace {

uint64_t keyOf(uint32_t index, uint32_t generation) {
  // Slot 2 with generation 5 gives 0x0000000200000005.
  return (uint64_t{index} << 32) | generation;
}

uint32_t indexOf(uint64_t key) {
  return static_cast<uint32_t>(key >> 32);
}

}  // namespace

uint64_t PhysicsBindings::add(const PhysicsBinding& binding) {
  uint32_t index;
  if (freeSlots_.empty()) {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  }
  PhysicsBinding& slot = slots_[index];
  uint32_t generation = slot.generation;
  slot = binding;
  // The copy brought the caller's generation along; the slot's own must survive, or keys of a
  // former binding could match again.
  slot.generation = generation;
  slot.queued = false;
  // Starting from Static lets setMotion see a change to Dynamic and add the slot to dynamic_; with
  // the type already copied it would return early.
  slot.motion = BodyMotion::Static;  // see setMotion
  Transform& transform = binding.owner->object().transform();
  slot.nextOnObject = transform.bodies_;
  transform.bodies_ = index + 1;
  return keyOf(index, generation);
}

void PhysicsBindings::remove(uint64_t key) {
  PhysicsBinding* binding = find(key);
  if (!binding) return;
  uint32_t index = indexOf(key);
  // Takes the slot out of dynamic_ while find still accepts the key.
  setMotion(key, BodyMotion::Static);
  uint32_t* link = &binding->owner->object().transform().bodies_;
  while (*link && *link != index + 1) link = &slots_[*link - 1].nextOnObject;
  if (*link) *link = binding->nextOnObject;
  uint32_t next = binding->generation == UINT32_MAX ? 1 : binding->generation + 1;
  *binding = PhysicsBinding{};
  binding->generation = next;
  freeSlots_.push_back(index);
}

void PhysicsBindings::setMotion(uint64_t key, BodyMotion motion) {
  PhysicsBinding* binding = find(key);
  if (!binding || binding->motion == motion) return;
  uint32_t index = indexOf(key);
  auto at = std::lower_bound(dynamic_.begin(), dynamic_.end(), index);
  if (motion == BodyMotion::Dynamic)
    dynamic_.insert(at, index);
  else if (binding->motion == BodyMotion::Dynamic)
    dynamic_.erase(at);
  binding->motion = motion;
}

PhysicsBinding* PhysicsBindings::find(uint64_t key) {
  uint32_t index = indexOf(key);
  auto generation = static_cast<uint32_t>(key);
  if (index >= slots_.size()) return nullptr;
  PhysicsBinding& binding = slots_[index];
  return binding.inUse() && binding.generation == generation ? &binding : nullptr;
}

Collider* PhysicsBindings::collider(uint64_t key) {
  PhysicsBinding* binding = find(key);
  return binding ? binding->collider.get() : nullptr;
}

void PhysicsBindings::queue(uint64_t key) {
  if (find(key)) queueSlot(indexOf(key));
}

void PhysicsBindings::queueSlot(uint32_t index) {
  PhysicsBinding& binding = slots_[index];
  if (binding.queued) return;
  binding.queued = true;
  queued_.push_back(index);
}

void PhysicsBindings::queueChain(uint32_t first) {
  for (uint32_t slot = first; slot; slot = slots_[slot - 1].nextOnObject) queueSlot(slot - 1);
}

const std::vector<uint32_t>& PhysicsBindings::takeQueued() {
  taken_.clear();
  if (queued_.empty()) return taken_;
  // The swap reuses both buffers; the returned list holds until the next call, and anything queued
  // meanwhile goes to the other.
  taken_.swap(queued_);
  // A slot freed and taken again while queued may be listed twice.
  std::sort(taken_.begin(), taken_.end());
  taken_.erase(std::unique(taken_.begin(), taken_.end()), taken_.end());
  for (uint32_t index : taken_) slots_[index].queued = false;
  return taken_;
}

}  // namespace eng
