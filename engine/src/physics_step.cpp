#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/physics_world.h"
#include "physics_bindings.h"

namespace eng {

namespace {

// Game code moves static and kinematic bodies (and may teleport dynamic ones) by moving their
// objects; only objects that moved since the last sync cost a body update, and those that were
// not touched at all (the level's walls) cost only a comparison of versions.
void placeFromObject(PhysicsWorld& world, PhysicsBinding& binding, Collider& collider) {
  const Transform& transform = collider.object().transform();
  if (transform.version() == binding.syncedVersion) return;
  binding.syncedVersion = transform.version();
  Vec3 position = transform.position(), euler = transform.eulerAngles();
  if (position == binding.syncedPosition && euler == binding.syncedEuler) return;
  world.setTransform(binding.body, bodyCentreOf(position, euler, collider.center()), euler);
  binding.syncedPosition = position;
  binding.syncedEuler = euler;
}

void writeToObject(const PhysicsWorld& world, PhysicsBinding& binding, Collider& collider) {
  Vec3 centre = world.position(binding.body), euler = world.eulerDegrees(binding.body);
  Transform& transform = collider.object().transform();
  transform.setPosition(objectPositionOf(centre, euler, collider.center()));
  transform.setEulerAngles(euler);
  // Read back, so that the next step sees an unmoved object as unmoved.
  binding.syncedPosition = transform.position();
  binding.syncedEuler = transform.eulerAngles();
  binding.syncedVersion = transform.version();
}

bool bothTouching(const ComponentRef<Collider>& a, const ComponentRef<Collider>& b) {
  const Collider* first = a.get();
  const Collider* second = b.get();
  return first && second && first->isActiveAndEnabled() && second->isActiveAndEnabled();
}

}  // namespace

void Engine::stepPhysics() {
  PhysicsWorld& world = *physics_;
  PhysicsBindings& bindings = *physicsBindings_;

  // Only what changed since the last step is visited, in slot order as a walk over every body
  // would meet it, so the world sees the same calls in the same order.
  for (uint32_t index : bindings.takeQueued()) {
    PhysicsBinding& binding = bindings.slots()[index];
    Collider* collider = binding.owner;
    if (!collider) continue;  // freed since it was queued
    const Object& object = collider->object();
    if (object.destroyed()) {
      // Its object was destroyed during this frame; the body goes with it at the frame's end.
      world.setEnabled(binding.body, false);
      continue;
    }
    // Out of the world; enabling the collider again queues it.
    if (!collider->enabled() || !object.activeInHierarchy()) continue;
    if (object.layer() != binding.layer)
      collider->rebuildBody();
    else
      placeFromObject(world, binding, *collider);
  }

  world.step(Time::kFixedStep);

  for (uint32_t index : bindings.dynamic()) {
    PhysicsBinding& binding = bindings.slots()[index];
    Collider* collider = binding.collider.get();
    if (collider && collider->isActiveAndEnabled()) writeToObject(world, binding, *collider);
  }

  // Handlers may destroy, deactivate or disable either side, add components, or remake bodies:
  // everything is looked up again through handles before each call.
  auto deliver = [&](const ComponentRef<Collider>& self, const ComponentRef<Collider>& other,
                     const PhysicsWorld::Contact& touch) {
    const Collider* mine = self.get();
    if (!mine) return;
    Object& receiver = mine->object();
    Contact contact{other.owner(), touch.point};
    size_t count = receiver.components_.size();
    for (size_t k = 0; k < count && k < receiver.components_.size(); ++k) {
      if (!bothTouching(self, other)) return;
      Component& c = *receiver.components_[k];
      if (!c.started_ || !c.enabled_) continue;
      if (touch.began)
        c.onContactBegin(contact);
      else
        c.onContactPersist(contact);
    }
  };
  for (const PhysicsWorld::Contact& touch : world.contacts()) {
    const PhysicsBinding* a = bindings.find(touch.userA);
    const PhysicsBinding* b = bindings.find(touch.userB);
    if (!a || !b) continue;
    // Copies: a handler that adds a collider may move the bindings.
    ComponentRef<Collider> colliderA = a->collider, colliderB = b->collider;
    deliver(colliderA, colliderB, touch);
    deliver(colliderB, colliderA, touch);
  }
}

}  // namespace eng
