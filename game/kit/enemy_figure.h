#pragma once
// How an enemy looks: a soldier built of many small parts (a helmet with its strap and goggles or
// a marksman's cap, a face with nose, brow and jaw in one of several skin tones, a vest with
// pouches over a jacket, belt, knee pads, boots, gloves and his own rifle), in fatigues with rust
// accents (helmet, armbands) that stand out from any environment. Each role is told apart at a
// glance: a rifleman in helmet and full vest, a marksman in a hood and cap with a long scoped
// rifle, a rusher in a light chest rig with a scarf and a short weapon.
//
// He is posed each frame from what he is doing: breathing at rest; strides matched to how fast he
// really moves, knees bending, the rifle carried in the right hand and the left arm swinging;
// crouched behind cover; aiming and firing with both hands on the rifle, a kick, a muzzle flash
// and a tracer along each shot; a flinch when a shot strikes him and he lives. The figure is only
// seen: shots strike the body and head boxes.
#include <string_view>

#include "engine/engine.h"
#include "game/kit/enemy_role.h"

namespace kit {

class EnemyFigure : public eng::Behaviour<EnemyFigure> {
 public:
  static constexpr std::string_view kTypeName = "EnemyFigure";
  static void describe(eng::TypeBuilder<EnemyFigure>& t);

  // pelvis carries the whole figure but the head (it sinks in a crouch), chest all above the
  // hips (it leans and breathes), headLook the head's looks (the head's box stays where it is).
  eng::ObjectRef pelvis, chest, headLook, leftHip, rightHip, leftKnee, rightKnee, leftShoulder,
      rightShoulder, leftElbow, rightElbow, rifle, muzzle;
  EnemyRole dressedAs = EnemyRole::Rifleman;

  void onLateUpdate() override;

 private:
  float stride_ = 0;  // how far through a pair of steps, 0 to 1
  float speed_ = 0;   // metres a second over the ground, smoothed
  float crouch_ = 0;  // 0 standing to 1 down behind cover
  float kick_ = 0;
  float flinch_ = 0;
  double lastShotAt_ = -1, lastHitSeen_ = -1;
  bool hadPlace_ = false;
  eng::Vec3 lastPlace_;
};

// Builds the figure of a soldier of role on an enemy whose root stands at its body's centre and
// whose head object is head, and adds its EnemyFigure.
void buildEnemyFigure(eng::Engine& engine, eng::Object& root, eng::Object& head,
                      EnemyRole role = EnemyRole::Rifleman);

}  // namespace kit
