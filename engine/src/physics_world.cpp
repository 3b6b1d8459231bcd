#include "engine/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/transform.h"

namespace eng {

namespace {

// Manifold points stay cached a little past touching; closer than this counts as a contact.
constexpr float kTouchingDistance = 0.005f;

btVector3 toBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}
Vec3 fromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

// Bullet's matrix is column-vector: its columns are the rotated x, y, z axes.
btTransform toBullet(Vec3 position, Vec3 eulerDeg) {
  Basis r = Basis::fromEuler(eulerDeg);
  // The constructor takes rows, so the first row holds the x parts of right, up and forward.
  btMatrix3x3 m(r.right.x, r.up.x, r.forward.x, r.right.y, r.up.y, r.forward.y, r.right.z, r.up.z,
                r.forward.z);
  return btTransform(m, toBullet(position));
}

Vec3 eulerOf(const btMatrix3x3& m) {
  Basis r{fromBullet(m.getColumn(0)), fromBullet(m.getColumn(1)), fromBullet(m.getColumn(2))};
  return r.toEuler();
}

std::unique_ptr<btCollisionShape> makeShape(const BodyDef& def) {
  if (def.shape == ShapeKind::Capsule) {
    // Height 1.8 with radius 0.3 leaves a straight part of 1.2; height 0.5 would leave -0.1, which
    // becomes 0, a sphere of radius 0.3.
    float radius = std::max(def.radius, 0.001f);
    // Bullet measures only the straight part between the two hemispheres.
    return std::make_unique<btCapsuleShape>(radius, std::max(def.height - 2 * radius, 0.0f));
  }
  return std::make_unique<btBoxShape>(toBullet(def.halfExtents));
}

// Layer filtering, and no pairs between two bodies that never move on their own: they could
// only ever report level geometry overlapping itself.
struct LayerFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    // Both bodies must accept each other: one on layer 2 has group bit 4, and if the other's mask
    // lacks that bit the pair is dropped whatever its own mask says.
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
      return false;
    }
    auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    return !(objectA->isStaticOrKinematicObject() && objectB->isStaticOrKinematicObject());
  }
};

// Closest hit among bodies on the given layers, skipping one body.
struct LayerRayCallback : btCollisionWorld::ClosestRayResultCallback {
  LayerRayCallback(const btVector3& from, const btVector3& to, uint32_t layerMask,
                   const btCollisionObject* ignore)
      : ClosestRayResultCallback(from, to), layerMask(layerMask), ignore(ignore) {}

  // Replaces the base class's group and mask test, so a body's own collidesWith does not hide it
  // from rays. A null ignore skips nothing.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layerMask) != 0 &&
           proxy->m_clientObject != ignore;
  }

  uint32_t layerMask;
  const btCollisionObject* ignore;
};

// A touching pair, by both bodies' ids in a fixed order, so a reused slot is a new pair.
struct PairKey {
  uint64_t low = 0, high = 0;
  auto operator<=>(const PairKey&) const = default;
};

uint64_t packed(BodyId id) {
  return (uint64_t{id.index} << 32) | id.generation;
}

// Bullet may list the same two bodies in either order, so the smaller packed id goes first and
// both orders give one key.
PairKey pairOf(BodyId a, BodyId b) {
  uint64_t first = packed(a), second = packed(b);
  return first < second ? PairKey{first, second} : PairKey{second, first};
}

}  // namespace

struct PhysicsWorld::Impl {
  struct Body {
    // Declared before rigid, so it is destroyed after the rigid body that points to it.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigid;  // null while the slot is free
    uint32_t generation = 1;
    uint64_t userData = 0;
    int layer = 0;
    uint32_t collidesWith = kAllLayers;
    float mass = 0;
    bool kinematic = false;
    // Tells whether rigid is in the Bullet world; the two must change together, because later
    // removal relies on this flag.
    bool enabled = false;

    bool dynamic() const { return !kinematic && mass > 0; }
  };

  // The world keeps pointers to the parts declared before it, so this order makes them exist first
  // and outlive it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  LayerFilter filter;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  // Growth may move the Body entries but not the heap-held rigid bodies Bullet points to. A Body
  // pointer from find must not be kept across createBody.
  std::vector<Body> bodies;
  std::vector<uint32_t> freeSlots;

  struct Joint {
    std::unique_ptr<btTypedConstraint> constraint;  // null while the slot is free
    BodyId a, b;
    uint32_t generation = 1;
  };
  std::vector<Joint> joints;

  Joint* find(JointId id) {
    if (!id || id.index >= joints.size()) return nullptr;
    Joint& joint = joints[id.index];
    return joint.constraint && joint.generation == id.generation ? &joint : nullptr;
  }

  // removeConstraint reaches into both rigid bodies, so a joint has to go before either of them is
  // freed.
  void remove(Joint& joint) {
    world.removeConstraint(joint.constraint.get());
    // A body resting on its joint would otherwise sleep on in the air.
    for (BodyId id : {joint.a, joint.b})
      if (Body* body = find(id)) body->rigid->activate(true);
    joint.constraint.reset();
    joint.generation = joint.generation == UINT32_MAX ? 1 : joint.generation + 1;
  }
  std::vector<PairKey> touchingBefore, touchingNow;  // sorted; swapped every step

  explicit Impl(Vec3 gravity) {
    world.setGravity(toBullet(gravity));
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // Sleeping and static bodies keep their bounds; whoever moves one refreshes it.
    world.setForceUpdateAllAabbs(false);
  }

  // joints and bodies are destroyed before world, being declared after it, so the world must let
  // go of them here.
  ~Impl() {
    for (Joint& joint : joints)
      if (joint.constraint) world.removeConstraint(joint.constraint.get());
    for (Body& body : bodies) {
      if (body.rigid && body.enabled) world.removeRigidBody(body.rigid.get());
    }
  }

  Body* find(BodyId id) {
    if (!id || id.index >= bodies.size()) return nullptr;
    Body& body = bodies[id.index];
    return body.rigid && body.generation == id.generation ? &body : nullptr;
  }
  const Body* find(BodyId id) const { return const_cast<Impl*>(this)->find(id); }

  BodyId idOf(const btCollisionObject& object) const {
    auto index = static_cast<uint32_t>(object.getUserIndex());
    return {index, bodies[index].generation};
  }

  void addToWorld(Body& body) {
    // Layer 31 gives bit 0x80000000, negative as an int but with the same bits, and the ray filter
    // casts it back to unsigned.
    world.addRigidBody(body.rigid.get(), static_cast<int>(1u << body.layer),
                       static_cast<int>(body.collidesWith));
  }

  // Mass, flags and sleeping follow from kinematic and mass; velocities start at zero.
  void applyMotionType(Body& body) {
    btRigidBody& rigid = *body.rigid;
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (body.dynamic()) {
      btVector3 inertia(0, 0, 0);
      body.shape->calculateLocalInertia(body.mass, inertia);
      rigid.setMassProps(body.mass, inertia);
      rigid.setCollisionFlags(flags);
      // Forced, because setActivationState would not leave the DISABLE_DEACTIVATION a kinematic
      // body had.
      rigid.forceActivationState(ACTIVE_TAG);
    } else {
      rigid.setMassProps(0, btVector3(0, 0, 0));
      // Set after setMassProps, which marks every massless body static.
      rigid.setCollisionFlags(flags | (body.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                      : btCollisionObject::CF_STATIC_OBJECT));
      // Kinematic bodies stay awake so their moves are picked up by the step; static ones sleep,
      // which keeps their bounds from being recomputed.
      rigid.forceActivationState(body.kinematic ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
    rigid.updateInertiaTensor();
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
  }

  void scanContacts(std::vector<Contact>& out) {
    out.clear();
    touchingNow.clear();
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
      const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      int deepest = -1;
      // Distances are negative when shapes overlap. With points at 0.004, -0.01 and 0.02 the first
      // is taken, the second replaces it and the third is passed over.
      float deepestDistance = kTouchingDistance;
      for (int p = 0; p < manifold->getNumContacts(); ++p) {
        float distance = manifold->getContactPoint(p).getDistance();
        if (distance <= deepestDistance) {
          deepest = p;
          deepestDistance = distance;
        }
      }
      // A manifold can outlive the touch; leaving it out of touchingNow makes the next real touch
      // count as begun.
      if (deepest < 0) continue;

      BodyId a = idOf(*manifold->getBody0()), b = idOf(*manifold->getBody1());
      PairKey key = pairOf(a, b);
      const btManifoldPoint& point = manifold->getContactPoint(deepest);
      out.push_back(
          {bodies[a.index].userData, bodies[b.index].userData, a, b,
           !std::binary_search(touchingBefore.begin(), touchingBefore.end(), key),
           fromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f)});
      touchingNow.push_back(key);
    }
    // The next step's binary_search needs sorted order. After the swap touchingBefore holds this
    // step's pairs, and the old buffer is reused.
    std::sort(touchingNow.begin(), touchingNow.end());
    touchingBefore.swap(touchingNow);
  }
};

PhysicsWorld::PhysicsWorld(Vec3 gravity) : impl_(std::make_unique<Impl>(gravity)) {}

PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::createBody(const BodyDef& def) {
  uint32_t index;
  if (impl_->freeSlots.empty()) {
    index = static_cast<uint32_t>(impl_->bodies.size());
    impl_->bodies.emplace_back();
  } else {
    index = impl_->freeSlots.back();
    impl_->freeSlots.pop_back();
  }
  Impl::Body& body = impl_->bodies[index];
  body.shape = makeShape(def);
  body.userData = def.userData;
  // Kept within 0 to 31 because addToWorld shifts a 32-bit value by it.
  body.layer = std::clamp(def.layer, 0, 31);
  body.collidesWith = def.collidesWith;
  body.mass = std::max(def.mass, 0.0f);
  body.kinematic = def.kinematic;
  body.enabled = def.enabled;

  // Starts massless, since applyMotionType sets the real mass and inertia below. Without a motion
  // state Bullet keeps the transform in the body itself, where position and eulerDegrees read it.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body.shape.get());
  info.m_startWorldTransform = toBullet(def.position, def.eulerDegrees);
  body.rigid = std::make_unique<btRigidBody>(info);
  // idOf finds the slot through this index when Bullet reports a contact or ray hit.
  body.rigid->setUserIndex(static_cast<int>(index));
  impl_->applyMotionType(body);
  if (body.enabled) impl_->addToWorld(body);
  return {index, body.generation};
}

void PhysicsWorld::destroyBody(BodyId id) {
  Impl::Body* body = impl_->find(id);
  if (!body) return;
  // Joints go first, while the body can still be found and its rigid body exists.
  for (Impl::Joint& joint : impl_->joints)
    if (joint.constraint && (joint.a == id || joint.b == id)) impl_->remove(joint);
  if (body->enabled) impl_->world.removeRigidBody(body->rigid.get());
  body->rigid.reset();
  body->shape.reset();
  body->generation = body->generation == UINT32_MAX ? 1 : body->generation + 1;
  impl_->freeSlots.push_back(id.index);
}

bool PhysicsWorld::contains(BodyId id) const {
  return impl_->find(id) != nullptr;
}

namespace {

// A basis whose x axis is along x: the cone's frame, its twist about x.
btMatrix3x3 basisAlong(const btVector3& x) {
  btVector3 along = x.normalized();
  btVector3 helper = std::fabs(along.y()) < 0.9f ? btVector3(0, 1, 0) : btVector3(1, 0, 0);
  btVector3 z = along.cross(helper).normalized();
  btVector3 y = z.cross(along);
  return btMatrix3x3(along.x(), y.x(), z.x(), along.y(), y.y(), z.y(), along.z(), y.z(), z.z());
}

}  // namespace

JointId PhysicsWorld::addBallJoint(BodyId a, BodyId b, Vec3 worldPivot, const JointCone* cone) {
  Impl::Body* first = impl_->find(a);
  Impl::Body* second = impl_->find(b);
  if (!first || !second || first == second) return {};
  btVector3 pivot = toBullet(worldPivot);
  const btTransform& toA = first->rigid->getWorldTransform();
  const btTransform& toB = second->rigid->getWorldTransform();
  std::unique_ptr<btTypedConstraint> constraint;
  if (cone) {
    // The second body's frame lies along the cone's middle; the first's is that frame turned
    // onto the first body's line, so it stands untwisted where it is now.
    const btVector3 centre = toBullet(cone->centre).normalized();
    const btVector3 axis = toBullet(cone->axis).normalized();
    const btMatrix3x3 middle = basisAlong(centre);
    btMatrix3x3 onto = btMatrix3x3::getIdentity();
    const btVector3 turnAxis = centre.cross(axis);
    if (turnAxis.length2() > 1e-10f)
      onto.setRotation(btQuaternion(turnAxis.normalized(), centre.angle(axis)));
    const btTransform frameA = toA.inverse() * btTransform(onto * middle, pivot);
    const btTransform frameB = toB.inverse() * btTransform(middle, pivot);
    auto limited =
        std::make_unique<btConeTwistConstraint>(*first->rigid, *second->rigid, frameA, frameB);
    const btScalar swing = btRadians(cone->swingDegrees), twist = btRadians(cone->twistDegrees);
    limited->setLimit(swing, swing, twist);
    constraint = std::move(limited);
    // A limb held in a cone loses a little of its swing each step, as one held by muscle and
    // cloth would, so a thrown body comes to rest instead of trembling at its limits.
    for (Impl::Body* body : {first, second}) body->rigid->setDamping(0.05f, 0.5f);
  } else {
    constraint = std::make_unique<btPoint2PointConstraint>(
        *first->rigid, *second->rigid, toA.inverse() * pivot, toB.inverse() * pivot);
  }
  uint32_t index = 0;
  while (index < impl_->joints.size() && impl_->joints[index].constraint) ++index;
  if (index == impl_->joints.size()) impl_->joints.emplace_back();
  Impl::Joint& joint = impl_->joints[index];
  impl_->world.addConstraint(constraint.get(), true);
  joint.constraint = std::move(constraint);
  joint.a = a;
  joint.b = b;
  return {index, joint.generation};
}

void PhysicsWorld::removeJoint(JointId id) {
  if (Impl::Joint* joint = impl_->find(id)) impl_->remove(*joint);
}

bool PhysicsWorld::contains(JointId id) const {
  return impl_->find(id) != nullptr;
}

void PhysicsWorld::setKinematic(BodyId id, bool kinematic) {
  Impl::Body* body = impl_->find(id);
  if (!body || body->kinematic == kinematic) return;
  // Bullet sorts bodies into static and moving when they are added, so re-add.
  if (body->enabled) impl_->world.removeRigidBody(body->rigid.get());
  body->kinematic = kinematic;
  // Has to run before re-adding, because the flags it sets decide how Bullet files the body and
  // whether gravity applies. It also zeroes the velocities.
  impl_->applyMotionType(*body);
  if (body->enabled) impl_->addToWorld(*body);
}

void PhysicsWorld::setEnabled(BodyId id, bool enabled) {
  Impl::Body* body = impl_->find(id);
  if (!body || body->enabled == enabled) return;
  body->enabled = enabled;
  if (!enabled) {
    impl_->world.removeRigidBody(body->rigid.get());
    return;
  }
  // Moves made while away are a teleport, not a push.
  body->rigid->setInterpolationWorldTransform(body->rigid->getWorldTransform());
  impl_->addToWorld(*body);
  // It may have fallen asleep before it was disabled, and a sleeping body would hang where it is.
  if (body->dynamic()) body->rigid->activate(true);
}

void PhysicsWorld::setTransform(BodyId id, Vec3 position, Vec3 eulerDegrees) {
  Impl::Body* body = impl_->find(id);
  if (!body) return;
  btTransform transform = toBullet(position, eulerDegrees);
  body->rigid->setWorldTransform(transform);
  // A kinematic body's velocity comes from the gap between its last and new transform.
  if (!body->kinematic) body->rigid->setInterpolationWorldTransform(transform);
  if (body->dynamic()) body->rigid->activate(true);
  // The world refreshes the bounds of active bodies only, so a moved static one would still be
  // looked for at its old place. A disabled body gets its bounds when it is added again.
  if (body->enabled) impl_->world.updateSingleAabb(body->rigid.get());
}

Vec3 PhysicsWorld::position(BodyId id) const {
  const Impl::Body* body = impl_->find(id);
  // An unknown id reads as the origin, where a real body may also be; contains tells them apart.
  return body ? fromBullet(body->rigid->getWorldTransform().getOrigin()) : Vec3{};
}

Vec3 PhysicsWorld::eulerDegrees(BodyId id) const {
  const Impl::Body* body = impl_->find(id);
  return body ? eulerOf(body->rigid->getWorldTransform().getBasis()) : Vec3{};
}

void PhysicsWorld::setLinearVelocity(BodyId id, Vec3 metresPerSecond) {
  Impl::Body* body = impl_->find(id);
  if (!body || !body->dynamic()) return;
  body->rigid->setLinearVelocity(toBullet(metresPerSecond));
  // Wakes the body, as Bullet does not move a sleeping one whatever its velocity.
  body->rigid->activate(true);
}

Vec3 PhysicsWorld::linearVelocity(BodyId id) const {
  const Impl::Body* body = impl_->find(id);
  return body ? fromBullet(body->rigid->getLinearVelocity()) : Vec3{};
}

void PhysicsWorld::applyImpulse(BodyId id, Vec3 impulse, Vec3 relativePoint) {
  Impl::Body* body = impl_->find(id);
  if (!body || !body->dynamic()) return;
  // relativePoint is the offset from the centre of mass along world axes; a zero offset pushes
  // without spin.
  body->rigid->applyImpulse(toBullet(impulse), toBullet(relativePoint));
  body->rigid->activate(true);
}

void PhysicsWorld::setAngularFactor(BodyId id, Vec3 factor) {
  // Scales turning about each axis: (0, 1, 0) lets impulses and contacts turn the body about y
  // alone. applyMotionType does not reset it.
  if (Impl::Body* body = impl_->find(id)) body->rigid->setAngularFactor(toBullet(factor));
}

void PhysicsWorld::step(float dt) {
  if (dt <= 0) return;
  // An empty world has nothing to move or touch; Bullet's step would still cost its fixed work.
  if (impl_->world.getNumCollisionObjects() == 0) {
    contacts_.clear();
    impl_->touchingBefore.clear();
    return;
  }
  // No substeps: the caller owns the fixed step, so one call is exactly one step of dt.
  impl_->world.stepSimulation(dt, 0, dt);
  impl_->scanContacts(contacts_);
}

std::optional<PhysicsWorld::RayHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction,
                                                          float maxDistance, uint32_t layerMask,
                                                          BodyId ignore) const {
  Vec3 unit = direction.normalized();
  if (maxDistance <= 0 || unit == Vec3{}) return std::nullopt;
  const Impl::Body* ignored = impl_->find(ignore);
  btVector3 from = toBullet(origin), to = toBullet(origin + unit * maxDistance);
  LayerRayCallback callback(from, to, layerMask, ignored ? ignored->rigid.get() : nullptr);
  impl_->world.rayTest(from, to, callback);
  if (!callback.hasHit()) return std::nullopt;

  BodyId hit = impl_->idOf(*callback.m_collisionObject);
  const Impl::Body& body = impl_->bodies[hit.index];
  // The hit fraction runs from 0 at the origin to 1 at maxDistance, so 0.25 of 40 is a distance of
  // 10.
  return RayHit{body.userData,
                hit,
                fromBullet(callback.m_hitPointWorld),
                fromBullet(callback.m_hitNormalWorld.normalized()),
                callback.m_closestHitFraction * maxDistance,
                body.layer};
}

}  // namespace eng
