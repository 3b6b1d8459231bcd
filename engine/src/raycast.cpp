#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/physics_world.h"
#include "physics_bindings.h"

namespace eng {

namespace {

// How far past a skipped collider's surface the ray goes on, so that it cannot stall there.
constexpr float kStepPast = 1e-3f;

}  // namespace

std::optional<RayHit> raycast(Engine& engine, Vec3 origin, Vec3 direction, float maxDistance,
                              uint32_t layerMask, ObjectRef ignore) {
  Vec3 unit = direction.normalized();
  if (unit == Vec3{}) return std::nullopt;
  PhysicsWorld& world = engine.physics();
  PhysicsBindings& bindings = engine.physicsBindings();
  const Object* ignored = ignore.get();
  const Collider* ignoredCollider = ignored ? ignored->get<Collider>() : nullptr;
  BodyId skip = ignoredCollider ? ignoredCollider->body() : BodyId{};

  float travelled = 0;
  while (travelled < maxDistance) {
    auto hit =
        world.raycast(origin + unit * travelled, unit, maxDistance - travelled, layerMask, skip);
    if (!hit) return std::nullopt;
    Collider* collider = bindings.collider(hit->userData);
    if (collider && &collider->object() != ignored) {
      return RayHit{collider->object(), ComponentRef<Collider>(collider), hit->point, hit->normal,
                    travelled + hit->distance};
    }
    // A collider whose object was destroyed this frame (its body goes at the frame's end), or
    // another collider of the ignored object: look on past it.
    skip = hit->body;
    travelled += hit->distance + kStepPast;
  }
  return std::nullopt;
}

}  // namespace eng
