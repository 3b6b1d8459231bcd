#pragma once
// First-person movement: walk and strafe on the player's view, sprint, climb steps, jump off the
// ground, fall under gravity, and turn the view. The player's capsule is a physics body that never
// tips over; the level stops it. The view turns on a child of the capsule, so the level setup's
// placement of the root object keeps its authored facing.
#include <string_view>

#include "engine/engine.h"

namespace kit {

class PlayerController : public eng::Behaviour<PlayerController> {
 public:
  static constexpr std::string_view kTypeName = "PlayerController";
  static void describe(eng::TypeBuilder<PlayerController>& t);

  eng::ObjectRef view;     // turns left and right (yaw)
  eng::ObjectRef eye;      // the main camera, below view: looks up and down (pitch)
  float walkSpeed = 4.5f;  // scene units per second
  float sprintSpeed = 7.5f;
  float jumpSpeed = 5;        // upward, at take-off
  float maxPitch = 80;        // degrees up or down
  float groundProbe = 0.15f;  // how far below the feet still counts as standing
  float stepHeight = 0.35f;   // the highest ledge walked up without a jump

  bool grounded() const;

  void onUpdate() override;
  void onFixedUpdate() override;

 private:
  bool canAct() const;
  // Walking into a ledge no higher than a step: the upward speed that lifts the capsule onto it
  // (0 for none).
  float stepUp(eng::Vec3 walk) const;
};

}  // namespace kit
