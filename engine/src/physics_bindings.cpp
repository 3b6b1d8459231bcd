#include "physics_bindings.h"

namespace eng {

namespace {

uint64_t keyOf(uint32_t index, uint32_t generation) {
  return (uint64_t{index} << 32) | generation;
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
  uint32_t generation = slots_[index].generation;
  slots_[index] = binding;
  slots_[index].generation = generation;
  return keyOf(index, generation);
}

void PhysicsBindings::remove(uint64_t key) {
  PhysicsBinding* binding = find(key);
  if (!binding) return;
  uint32_t next = binding->generation == UINT32_MAX ? 1 : binding->generation + 1;
  *binding = PhysicsBinding{};
  binding->generation = next;
  freeSlots_.push_back(static_cast<uint32_t>(key >> 32));
}

PhysicsBinding* PhysicsBindings::find(uint64_t key) {
  auto index = static_cast<uint32_t>(key >> 32);
  auto generation = static_cast<uint32_t>(key);
  if (index >= slots_.size()) return nullptr;
  PhysicsBinding& binding = slots_[index];
  return binding.inUse() && binding.generation == generation ? &binding : nullptr;
}

Collider* PhysicsBindings::collider(uint64_t key) {
  PhysicsBinding* binding = find(key);
  return binding ? binding->collider.get() : nullptr;
}

}  // namespace eng
