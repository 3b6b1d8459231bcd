#pragma once
// How an enemy looks: a soldier with helmet, torso, arms bent at the elbows, legs and a rifle, in
// fatigues with a rust helmet and armbands that stand out from any environment; posed each frame
// from what its behaviour is doing (idle, walk and run strides with the rifle carried in the right
// hand and the left arm swinging; aiming and firing with both hands on the rifle, a kick, a muzzle
// flash and a tracer along each shot). The figure is only seen: shots strike the body and head
// boxes.
#include <string_view>

#include "engine/engine.h"

namespace kit {

class EnemyFigure : public eng::Behaviour<EnemyFigure> {
 public:
  static constexpr std::string_view kTypeName = "EnemyFigure";
  static void describe(eng::TypeBuilder<EnemyFigure>& t);

  eng::ObjectRef leftHip, rightHip, leftShoulder, rightShoulder, leftElbow, rightElbow, rifle,
      muzzle;

  void onLateUpdate() override;

 private:
  float stride_ = 0;  // radians
  float kick_ = 0;
  double lastShotAt_ = -1;
};

// Builds the figure on an enemy whose root stands at its body's centre and whose head object is
// head, and adds its EnemyFigure.
void buildEnemyFigure(eng::Engine& engine, eng::Object& root, eng::Object& head);

}  // namespace kit
