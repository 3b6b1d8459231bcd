#include "game/kit/enemy_figure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/kit/enemy.h"
#include "game/kit/hit_part.h"
#include "game/kit/player_hit.h"
#include "game/kit/queries.h"
#include "game/kit/soldier_rifle.h"
#include "kit_scene.h"

namespace {

using kit_test::KitScene;
using Pose = kit::EnemyAI::Pose;
using eng::Vec3;

// The figure's joints and hands, local to a frame: the enemy's root or its rifle.
struct Arm {
  Vec3 shoulder, elbow, hand;
};

Vec3 localTo(const eng::Object& frame, Vec3 world) {
  return frame.transform().rotation().applyInverse(world - frame.transform().position());
}

Arm arm(const eng::Object& frame, const eng::ObjectRef& elbowRef) {
  const eng::Object& elbow = *elbowRef.get();
  return {localTo(frame, elbow.parent()->transform().position()),
          localTo(frame, elbow.transform().position()),
          localTo(frame, elbow.child("Glove")->transform().position())};
}

// How far the elbow stands off the line from shoulder to hand, along that line's normal towards
// it: a straight arm gives 0.
Vec3 elbowOffLine(const Arm& a) {
  const Vec3 line = (a.hand - a.shoulder).normalized();
  const Vec3 e = a.elbow - a.shoulder;
  return e - line * e.dot(line);
}

// Inside the torso's box, grown by the upper arm's half thickness (local to the root).
bool insideTorso(Vec3 p) {
  return std::fabs(p.x) < 0.22f + 0.06f && std::fabs(p.y - 0.36f) < 0.34f &&
         std::fabs(p.z) < 0.13f + 0.06f;
}

struct Scene : KitScene {
  Scene() {
    loadout(1, 6);
    frames(1);
  }
  kit::EnemyFigure& enemy(bool fighting) {
    kit::Enemy& e = enemyAt({0, 0, 12}, 100, fighting);
    e.object().transform().setEulerAngles({0, 180, 0});
    return *e.sibling<kit::EnemyFigure>();
  }
};

// Every frame of a fight, through the kicks of its shots: the rifle's grip in the right hand,
// its fore-end in the left, each elbow bent down (and the right one out) beside the body.
TEST(EnemyFigure, AimingAndFiringBothHandsStayOnTheRifleWithTheElbowsBentOutside) {
  Scene s;
  kit::EnemyFigure& figure = s.enemy(true);
  const auto& ai = *figure.sibling<kit::EnemyAI>();
  int aimed = 0, kicked = 0;
  Vec3 restingGrip;
  for (int frame = 0; frame < 4 * 60; ++frame) {
    s.frames(1);
    if (ai.pose() != Pose::Aim && ai.pose() != Pose::Fire) continue;
    ++aimed;
    const eng::Object& root = figure.object();
    const eng::Object& rifle = *figure.rifle.get();
    const Arm right = arm(rifle, figure.rightElbow), left = arm(rifle, figure.leftElbow);
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    // The right hand on the grip behind the rifle's middle, the left under the fore-end ahead
    // of it.
    const kit::RifleHold& hold = kit::holdOf(kit::RifleKind::Assault);
    for (const auto& [hand, on] : {std::pair{right.hand, hold.grip}, {left.hand, hold.foreEnd}}) {
      EXPECT_NEAR(hand.x, on.x, 0.03f);
      EXPECT_NEAR(hand.y, on.y, 0.03f);
      EXPECT_NEAR(hand.z, on.z, 0.03f);
    }
    EXPECT_LT(hold.grip.z, 0);
    EXPECT_GT(hold.foreEnd.z, 0);

    const Arm rightOnRoot = arm(root, figure.rightElbow), leftOnRoot = arm(root, figure.leftElbow);
    for (const Arm* a : {&rightOnRoot, &leftOnRoot}) {
      const Vec3 off = elbowOffLine(*a);
      EXPECT_GT(off.length(), 0.04f) << "the arm is straight";
      EXPECT_LT(off.y, 0) << "the elbow points up";
      EXPECT_FALSE(insideTorso(a->elbow));
    }
    EXPECT_GT(elbowOffLine(rightOnRoot).x, 0) << "the right elbow points in";
    if (rifle.transform().localPosition().z < 0.39f)
      ++kicked;
    else
      restingGrip = rightOnRoot.hand;
  }
  EXPECT_GT(aimed, 60);
  EXPECT_GT(kicked, 0) << "no shot kicked the rifle";
  EXPECT_GT(restingGrip.z, 0.2f);
}

// Standing and walking: the rifle carried in the right hand, the left arm hanging a little bent
// beside the body, its elbow bending the way an elbow bends and its hand clear of the legs.
TEST(EnemyFigure, NotAimingTheRightHandCarriesTheRifleAndTheLeftArmHangsBentBesideTheBody) {
  Scene s;
  kit::EnemyFigure& figure = s.enemy(false);
  s.frames(2);
  const eng::Object& root = figure.object();
  const eng::Object& rifle = *figure.rifle.get();
  const Arm carrying = arm(rifle, figure.rightElbow);
  const eng::Vec3 grip = kit::holdOf(kit::RifleKind::Assault).grip;
  EXPECT_NEAR(carrying.hand.x, grip.x, 0.03f);
  EXPECT_NEAR(carrying.hand.y, grip.y, 0.03f);
  EXPECT_NEAR(carrying.hand.z, grip.z, 0.03f);

  const Arm hanging = arm(root, figure.leftElbow);
  const Vec3 off = elbowOffLine(hanging);
  EXPECT_GT(off.length(), 0.01f) << "the arm is straight";
  EXPECT_LT(off.z, 0) << "the elbow bends forwards";
  EXPECT_LT(hanging.hand.y, hanging.elbow.y);
  EXPECT_LT(hanging.hand.x, -0.22f) << "the hand is inside the body";
  EXPECT_FALSE(insideTorso(hanging.elbow));
}

// Walking and running, his strides keep pace with the ground he covers: the foot he stands on
// (the lower boot) stays all but still while his body moves on, at a walk and at a run. Each
// frame moves him as his behaviour would, straight ahead at the speed given.
TEST(EnemyFigure, TheFootHeStandsOnKeepsToTheGroundAtAWalkAndAtARun) {
  for (const float speed : {1.8f, 3.8f}) {
    SCOPED_TRACE(testing::Message() << speed << " m/s");
    Scene s;
    kit::EnemyFigure& figure = s.enemy(false);
    eng::Transform& body = figure.object().transform();
    const Vec3 start = body.position();
    auto boot = [&](const eng::ObjectRef& knee) {
      return knee.get()->child("Boot")->transform().position();
    };
    float slid = 0, travelled = 0;
    Vec3 lastLeft, lastRight;
    for (int frame = 0; frame < 120; ++frame) {
      body.setPosition(start + Vec3{0, 0, -speed * float(frame) / 60});
      s.frames(1);
      const Vec3 left = boot(figure.leftKnee), right = boot(figure.rightKnee);
      if (frame >= 30) {  // once his stride has settled to the pace
        const bool onLeft = left.y < right.y;
        const Vec3 step = onLeft ? left - lastLeft : right - lastRight;
        slid += Vec3{step.x, 0, step.z}.length();
        travelled += speed / 60;
      }
      lastLeft = left;
      lastRight = right;
    }
    EXPECT_LT(slid, travelled * 0.15f) << slid << " of " << travelled << " m";
  }
}

// A shot he lives through throws his chest back, and he recovers within a second.
TEST(EnemyFigure, AHitHeLivesThroughFlinchesHisChestAndHeRecovers) {
  Scene s;
  kit::EnemyFigure& figure = s.enemy(false);
  kit::Enemy& enemy = *figure.sibling<kit::Enemy>();
  s.frames(2);
  const auto pitch = [&] {
    return std::remainder(figure.chest.get()->transform().localEulerAngles().x, 360.f);
  };
  const float standing = pitch();
  kit::hitEnemy(enemy, kit::hitPartOf(enemy, false), {10, 12, false}, nullptr);
  ASSERT_FALSE(enemy.dead());
  s.frames(2);
  EXPECT_LT(pitch(), standing - 8);
  s.frames(60);
  EXPECT_NEAR(pitch(), standing, 1.5f);
}

}  // namespace
