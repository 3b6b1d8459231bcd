#pragma once
// A ball joint between this object's body and another's, at an anchor in this object's own
// axes: the two hang together there and turn freely about it. Both objects need a Rigidbody and
// a collider. The joint is made at the first fixed step both bodies exist (again if either is
// remade) and goes when this component is disabled or destroyed; its limits hold from how the
// two stand then.
#include <string_view>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/inspector.h"
#include "engine/math.h"
#include "engine/physics_world.h"

namespace eng {

class BallJoint : public Behaviour<BallJoint> {
 public:
  static constexpr std::string_view kTypeName = "BallJoint";
  static void describe(TypeBuilder<BallJoint>& t) {
    t.field("connectedBody", &BallJoint::connectedBody);
    t.property("joined", &BallJoint::joined);
  }

  ObjectRef connectedBody;
  Vec3 anchor;
  // Limits, where swingLimit is above 0 (degrees): this object's line limb (its own axes) stays
  // within swingLimit of the cone's middle coneCentre (the connected object's axes), and twists
  // about it at most twistLimit either way, as a knee or a neck only turns so far.
  float swingLimit = 0, twistLimit = 0;
  Vec3 limb{0, -1, 0}, coneCentre{0, -1, 0};

  bool joined() const;

  void onFixedUpdate() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  JointId joint_;
  BodyId own_, other_;  // the bodies the joint was made between
};

}  // namespace eng
