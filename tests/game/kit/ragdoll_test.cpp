#include "game/kit/ragdoll.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/joint.h"
#include "engine/physics.h"
#include "kit_scene.h"

namespace {

using kit_test::KitScene;

struct Dying : KitScene {
  kit::Enemy& enemy = enemyAt({0, 0, 6});
  Dying() {
    loadout(1, 6);
    frames(2);
  }
  kit::Ragdoll& ragdoll() { return *enemy.sibling<kit::Ragdoll>(); }
  eng::Object& part(std::string_view name) {
    for (const auto& p : ragdoll().parts)
      if (p && p->name() == name) return *p.get();
    ADD_FAILURE() << "no " << name;
    return enemy.object();
  }
  float speed(std::string_view name) {
    return part(name).get<eng::Rigidbody>()->velocity().length();
  }
};

// Death turns the standing body into head, torso, pelvis, upper and lower arms and legs: loose
// bodies that fall together, every one but the torso hanging on a joint that turns only so far.
TEST(Ragdoll, TheBodyComesApartIntoJointedParts) {
  Dying s;
  eng::Vec3 feet = s.enemy.object().transform().position() - eng::Vec3{0, 0.75f, 0};
  kit::ragdollDeath(s.enemy, nullptr, 30, {0, 0, 1}, feet + eng::Vec3{0, 1.2f, 0});
  EXPECT_TRUE(s.enemy.dead());
  ASSERT_EQ(s.ragdoll().parts.size(), 11u);
  for (std::string_view name :
       {"Enemy", "Head", "Pelvis", "Left Arm", "Left Forearm", "Right Arm", "Right Forearm",
        "Left Leg", "Left Shin", "Right Leg", "Right Shin"}) {
    SCOPED_TRACE(name);
    eng::Object& p = s.part(name);
    ASSERT_NE(p.get<eng::Rigidbody>(), nullptr);
    EXPECT_FALSE(p.get<eng::Rigidbody>()->isKinematic());
    if (name != "Enemy") {
      ASSERT_NE(p.get<eng::BallJoint>(), nullptr);
      EXPECT_GT(p.get<eng::BallJoint>()->swingLimit, 0);
    }
  }
  s.frames(2);
  for (const auto& p : s.ragdoll().parts)
    if (auto* joint = p->get<eng::BallJoint>()) {
      EXPECT_TRUE(joint->joined()) << p->name();
    }
  s.frames(120);
  // Still one body: no part flew off from the torso, and the whole lies on the ground.
  eng::Vec3 torso = s.enemy.object().transform().position();
  for (const auto& p : s.ragdoll().parts) {
    EXPECT_LT(eng::distance(p->transform().position(), torso), 1.3f) << p->name();
    EXPECT_LT(p->transform().position().y, 0.8f) << p->name();
  }
}

// The killing push lands on the part it struck: a shot at the head throws the head hardest, one
// at the shins a shin.
TEST(Ragdoll, TheKillingHitThrowsThePartItStruck) {
  struct Case {
    float height;  // above the feet
    const char* fastest;
  };
  for (const Case& c : {Case{1.7f, "Head"}, Case{0.3f, "Left Shin"}}) {
    SCOPED_TRACE(c.fastest);
    Dying s;
    eng::Vec3 feet = s.enemy.object().transform().position() - eng::Vec3{0, 0.75f, 0};
    // From behind its left side, so the left leg is the nearer one.
    eng::Vec3 struck = feet + eng::Vec3{0.12f, c.height, 0};
    kit::ragdollDeath(s.enemy, nullptr, 30, {0, 0, 1}, struck);
    s.frames(1);
    float top = 0;
    std::string fastest;
    for (const auto& p : s.ragdoll().parts) {
      float v = p->get<eng::Rigidbody>()->velocity().length();
      if (v > top) {
        top = v;
        fastest = p->name();
      }
    }
    // The enemy faces the player (yaw 180), so its left is the world's +x.
    EXPECT_EQ(fastest, c.fastest);
    EXPECT_GT(top, 2);
  }
}

// A blast on a body already down pushes it again but does not make a second ragdoll.
TEST(Ragdoll, ADeadBodyIsThrownAgainNotRebuilt) {
  Dying s;
  eng::Vec3 at = s.enemy.object().transform().position();
  kit::ragdollDeath(s.enemy, nullptr, 30, {0, 0, 1}, at);
  s.frames(60);
  size_t bodies = s.engine.componentsOfType(eng::Rigidbody::kTypeName).size();
  kit::ragdollDeath(s.enemy, nullptr, 40, {1, 0, 0}, s.enemy.object().transform().position());
  s.frames(1);
  EXPECT_EQ(s.engine.componentsOfType(eng::Rigidbody::kTypeName).size(), bodies);
  EXPECT_EQ(s.ragdoll().parts.size(), 11u);
  EXPECT_GT(s.speed("Enemy"), 1);
}

// Thrown from the front or the back, a body folds as a body does and comes to rest: once it has
// settled every knee is bent backwards and every elbow forwards (or straight, never the other
// way), and no part still moves.
TEST(Ragdoll, ABodySettlesWithKneesAndElbowsBentOnlyTheirOwnWay) {
  for (const float push : {1.f, -1.f}) {
    SCOPED_TRACE(push > 0 ? "thrown back" : "thrown forward");
    Dying s;
    const eng::Vec3 chest = s.enemy.object().transform().position() + eng::Vec3{0, 0.4f, 0};
    kit::ragdollDeath(s.enemy, nullptr, 30, {0, 0, push}, chest);
    s.frames(300);
    // How far the lower part has turned from its upper part's line towards the way it bends
    // (back for a shin, forward for a forearm), as the sine of the angle: below 0 it has bent
    // the wrong way.
    const auto bend = [&](std::string_view upper, std::string_view lower, float way) {
      const eng::Basis a = s.part(upper).transform().rotation();
      const eng::Basis b = s.part(lower).transform().rotation();
      return -b.up.dot(a.forward) * way;  // the lower part's line is its -up
    };
    for (auto [upper, lower, way] : {std::tuple{"Left Leg", "Left Shin", -1.f},
                                     {"Right Leg", "Right Shin", -1.f},
                                     {"Left Arm", "Left Forearm", 1.f},
                                     {"Right Arm", "Right Forearm", 1.f}})
      EXPECT_GT(bend(upper, lower, way), -0.15f) << lower << " bent the wrong way";
    for (const auto& p : s.ragdoll().parts)
      EXPECT_LT(p->get<eng::Rigidbody>()->velocity().length(), 0.05f) << p->name();
  }
}

}  // namespace
