#pragma once
// The game's rigid-body world: boxes and capsules that fall, collide, rest, and answer rays.
// Bullet does all the collision work; this facade keeps Bullet out of everyone else's headers.
// Units: metres, seconds, kilograms; angles in degrees, the same euler order as Transform.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math.h"

namespace eng {

// Names a body. An id whose body was destroyed stays stale even if its slot is reused, and every
// call given a stale (or empty) id does nothing and returns zeros.
struct BodyId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 = the empty id
  explicit operator bool() const { return generation != 0; }
  bool operator==(const BodyId&) const = default;
};

// Names a joint between two bodies, with the same staleness rule as BodyId.
struct JointId {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
  bool operator==(const JointId&) const = default;
};

enum class ShapeKind { Box, Capsule };

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

struct BodyDef {
  ShapeKind shape = ShapeKind::Box;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box, metres from the centre to each face
  float radius = 0.5f;                 // capsule, metres
  float height = 2.0f;                 // capsule, tip to tip along its y axis, metres
  Vec3 position;                       // of the centre, world space, metres
  Vec3 eulerDegrees;
  float mass = 0;          // kilograms; 0 = static (never moves unless set)
  bool kinematic = false;  // moved only by setTransform, pushes dynamic bodies; keeps its mass
                           // for when it is switched to dynamic
  int layer = 0;           // 0..31
  uint32_t collidesWith = kAllLayers;  // layer bits this body collides with (both sides must agree)
  uint64_t userData = 0;               // the owner's id, handed back in contacts and ray hits
  bool enabled = true;
};

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Vec3 gravity = {0, -9.81f, 0});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  BodyId createBody(const BodyDef& def);
  // Safe at any time, also while iterating contacts() (they hold copies, not the body).
  void destroyBody(BodyId id);
  bool contains(BodyId id) const;

  // A kinematic body switched back to dynamic starts at rest with its own mass; with mass 0 it
  // becomes static.
  void setKinematic(BodyId id, bool kinematic);
  // A disabled body takes part in no contact and no ray, but keeps its state for when it returns.
  void setEnabled(BodyId id, bool enabled);

  // Teleports a static or dynamic body. A kinematic body moves there over the next step and
  // pushes what is in the way.
  void setTransform(BodyId id, Vec3 position, Vec3 eulerDegrees);
  Vec3 position(BodyId id) const;
  Vec3 eulerDegrees(BodyId id) const;

  void setLinearVelocity(BodyId id, Vec3 metresPerSecond);
  Vec3 linearVelocity(BodyId id) const;
  // impulse in newton-seconds, applied at relativePoint (world axes, metres from the centre).
  void applyImpulse(BodyId id, Vec3 impulse, Vec3 relativePoint = {});
  // Scales rotation per world axis: {0, 0, 0} keeps a capsule character upright.
  void setAngularFactor(BodyId id, Vec3 factor);

  // How far a ball joint lets the first body turn from the second, in world axes as the joint is
  // made: the first body's line (axis) stays within swingDegrees of the cone's middle (centre,
  // fixed to the second body) and twists about it at most twistDegrees either way.
  struct JointCone {
    Vec3 axis, centre;
    float swingDegrees = 180, twistDegrees = 180;
  };
  // A ball joint holding two bodies together at a world point, about which both may turn (within
  // cone, if given); the two no longer collide with each other. Destroying either body removes
  // the joint.
  JointId addBallJoint(BodyId a, BodyId b, Vec3 worldPivot, const JointCone* cone = nullptr);
  void removeJoint(JointId id);
  bool contains(JointId id) const;

  // Advances by one fixed step of dt seconds, then refreshes contacts().
  void step(float dt);

  struct Contact {
    uint64_t userA = 0, userB = 0;
    BodyId bodyA, bodyB;
    bool began = false;  // true on the first step the pair touches, false while it keeps touching
    Vec3 point;          // world space, at the deepest point between the two
  };
  // Pairs touching after the last step. A pair that stops touching (or loses a body) just drops
  // out; the list is rebuilt by the next step only.
  const std::vector<Contact>& contacts() const { return contacts_; }

  struct RayHit {
    uint64_t userData = 0;
    BodyId body;
    Vec3 point;          // world space
    Vec3 normal;         // of the surface hit, unit length
    float distance = 0;  // metres from the origin
    int layer = 0;
  };
  // The nearest enabled body within maxDistance along direction (any length) whose layer is in
  // layerMask, skipping ignore (e.g. the shooter's own capsule).
  std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                uint32_t layerMask = kAllLayers, BodyId ignore = {}) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<Contact> contacts_;
};

}  // namespace eng
