#pragma once
// Physics for scene objects: colliders give an object a body in the physics world, a Rigidbody
// makes that body fall and get pushed, and raycast() answers what a line of sight or a shot hits.
//
// - A collider on an object without a Rigidbody is a static body: level geometry. It follows its
//   object when game code moves it (a teleport, no push).
// - With a Rigidbody the object's first collider is dynamic: the physics step moves the object.
//   Game code that moves such an object teleports its body, which keeps its velocity.
//   A kinematic Rigidbody holds still unless game code moves the object, and then pushes what is
//   in the way. Any further collider on a Rigidbody object follows it as a kinematic body; give
//   a Rigidbody object one collider.
// - The body is made when the collider is first active and enabled, takes part in no contact and
//   no ray while the collider is disabled or its object inactive, and goes with the object.
// - The body's layer is the object's layer; a change of layer is picked up at the next physics
//   step (until then rays see the old one).
// - Each fixed step, after the world step, the components of both objects of every touching pair
//   get onContactBegin (first step of touching) or onContactPersist (each later step), with the
//   other object. Delivery of a contact stops once either object is destroyed or deactivated, or
//   either collider disabled, so a handler never sees a destroyed other.
// Units: metres, seconds, kilograms; angles in degrees.
#include <cstdint>
#include <optional>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/inspector.h"
#include "engine/math.h"
#include "engine/physics_world.h"

namespace eng {

// How a body moves, decided by its object's Rigidbody.
enum class BodyMotion { Static, Kinematic, Dynamic };

class Collider : public Component {
 public:
  // Offset of the shape's centre from the object's origin, in the object's own axes.
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center);

  // The body in the physics world; empty before the collider is first enabled.
  BodyId body() const;
  // As the body was made; before that, as it will be.
  BodyMotion motion() const;

  // The layers whose bodies it meets (one bit each; every layer by default). Both bodies of a
  // contact must take each other's layer, so a wall meant for walkers alone lets the rest through.
  // Rays select by layer and are not affected.
  uint32_t collidesWith() const { return collidesWith_; }
  void setCollidesWith(uint32_t layers);

  // Makes the body again from the current settings and the object's transform and layer (the
  // physics step does this itself when the layer changes). Keeps a dynamic body's velocity.
  void rebuildBody();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  explicit Collider(Vec3 center) : center_(center) {}
  // Fills in the shape: kind and dimensions.
  virtual void describeShape(BodyDef& def) const = 0;

 private:
  friend class Rigidbody;
  BodyMotion wantedMotion() const;
  BodyDef bodyDef() const;
  void createBody();

  Vec3 center_;
  uint32_t collidesWith_ = kAllLayers;
  uint64_t binding_ = 0;  // the physics bindings key, also the body's userData; 0 = no body
};

class BoxCollider final : public Collider {
 public:
  static constexpr std::string_view kTypeName = "BoxCollider";
  const TypeInfo& type() const override { return typeInfoOf<BoxCollider>(); }
  uint8_t hooks() const override { return hooksOf<BoxCollider>(); }

  explicit BoxCollider(Vec3 size = {1, 1, 1}, Vec3 center = {});

  // Edge lengths along the object's x, y, z axes, metres.
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);

 protected:
  void describeShape(BodyDef& def) const override;

 private:
  Vec3 size_;
};

// Upright along the object's y axis: the shape of a character.
class CapsuleCollider final : public Collider {
 public:
  static constexpr std::string_view kTypeName = "CapsuleCollider";
  static void describe(TypeBuilder<CapsuleCollider>& t) {
    t.property("radius", &CapsuleCollider::radius).property("height", &CapsuleCollider::height);
  }
  const TypeInfo& type() const override { return typeInfoOf<CapsuleCollider>(); }
  uint8_t hooks() const override { return hooksOf<CapsuleCollider>(); }

  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Vec3 center = {});

  float radius() const { return radius_; }
  float height() const { return height_; }  // tip to tip, metres
  void setRadius(float radius);
  void setHeight(float height);

 protected:
  void describeShape(BodyDef& def) const override;

 private:
  float radius_;
  float height_;
};

// Makes the object's first collider move under gravity and contacts. Settings made before the
// body exists are used when it is made. Its own enabled switch has no effect.
class Rigidbody : public Behaviour<Rigidbody> {
 public:
  static constexpr std::string_view kTypeName = "Rigidbody";
  static void describe(TypeBuilder<Rigidbody>& t) {
    t.property("mass", &Rigidbody::mass).property("isKinematic", &Rigidbody::isKinematic);
    t.property("freezeRotation", &Rigidbody::freezeRotation);
  }

  explicit Rigidbody(float mass = 1);

  float mass() const { return mass_; }  // kilograms; 0 makes the body static
  void setMass(float mass);
  bool isKinematic() const { return kinematic_; }
  // Switching to dynamic starts the body at rest.
  void setKinematic(bool kinematic);

  // Per world axis, how much the body may turn: {0, 0, 0} keeps a character upright.
  Vec3 angularFactor() const { return angularFactor_; }
  void setAngularFactor(Vec3 factor);
  bool freezeRotation() const { return angularFactor_ == Vec3{}; }
  void setFreezeRotation(bool freeze) { setAngularFactor(freeze ? Vec3{} : Vec3{1, 1, 1}); }

  // Linear velocity, metres per second; only a dynamic body takes it.
  Vec3 velocity() const;
  void setVelocity(Vec3 metresPerSecond);
  // A kick in newton-seconds, at a point given in world axes from the body's centre.
  void addImpulse(Vec3 impulse, Vec3 relativePoint = {});
  // A push in newtons, held for one fixed step.
  void addForce(Vec3 force);

  void onAwake() override;

 private:
  BodyId body() const;
  void refreshColliders();

  float mass_;
  bool kinematic_ = false;
  Vec3 angularFactor_{1, 1, 1};
};

struct RayHit {
  ObjectRef object;
  ComponentRef<Collider> collider;
  Vec3 point;          // world space
  Vec3 normal;         // of the surface hit, unit length
  float distance = 0;  // metres from the origin
};

// The nearest active, enabled collider within maxDistance along direction (any length) whose
// object's layer is in layerMask, skipping every collider of ignore (e.g. the shooter).
std::optional<RayHit> raycast(Engine& engine, Vec3 origin, Vec3 direction, float maxDistance,
                              uint32_t layerMask = kAllLayers, ObjectRef ignore = {});

}  // namespace eng
