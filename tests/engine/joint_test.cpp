/*
 * Hangs a body from a static hook by a BallJoint, beside a twin without a joint, and judges by
 * height which of them fell. Hanging builds the world and its seconds() runs the frames; the tests
 * then end the joint by switching it off or by destroying the hook.
 */
#include "engine/joint.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics.h"

namespace {

struct Hanging {
  // Declared first because the objects below are made from it, and members are initialised in
  // order of declaration.
  eng::Engine engine;
  eng::Object& hook = engine.createObject("Hook");
  eng::Object& weight = engine.createObject("Weight");
  eng::Object& loose = engine.createObject("Loose");
  eng::BallJoint* joint = nullptr;

  Hanging() {
    eng::Object& floor = engine.createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.add<eng::BoxCollider>(eng::Vec3{20, 1, 20});
    hook.transform().setPosition({0, 5, 0});
    hook.add<eng::BoxCollider>(eng::Vec3{0.2f, 0.2f, 0.2f});  // static: held in the air
    for (eng::Object* o : {&weight, &loose}) {
      o->transform().setPosition({o == &loose ? 3.f : 0.f, 4, 0});
      o->add<eng::Rigidbody>(5);
      o->add<eng::BoxCollider>(eng::Vec3{0.4f, 0.4f, 0.4f});
    }
    joint = &weight.add<eng::BallJoint>();
    joint->connectedBody = hook;
    joint->anchor = {0, 0.5f, 0};  // half-way up to the hook
  }
  void seconds(float s) {
    // Whole frames only: 0.5 s gives 30 frames and 2 s gives 120.
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.runFrame(1.0 / 60);
  }
};

TEST(BallJoint, HoldsTheBodyAtItsAnchorAndLetsGoWhenSwitchedOff) {
  Hanging s;
  s.seconds(2);
  EXPECT_TRUE(s.joint->joined());
  EXPECT_NEAR(s.weight.transform().position().y, 4, 0.1f);  // hangs from the hook
  // A box 0.4 high on a floor whose top is at y = 0 rests with its centre at 0.2, so 0.3 separates
  // landed from hanging.
  EXPECT_LT(s.loose.transform().position().y, 0.3f);        // fell to the floor
  s.joint->setEnabled(false);
  s.seconds(2);
  EXPECT_FALSE(s.joint->joined());
  EXPECT_LT(s.weight.transform().position().y, 0.3f);
}

TEST(BallJoint, GoesWithEitherBody) {
  Hanging s;
  s.seconds(0.5f);
  ASSERT_TRUE(s.joint->joined());
  s.engine.destroy(s.hook);
  s.seconds(2);
  EXPECT_FALSE(s.joint->joined());
  EXPECT_LT(s.weight.transform().position().y, 0.3f);
}

}  // namespace
