#pragma once
// Hands the sniper shot that completes the mission over to the slow-motion bullet: the bullet
// starts a short way before the struck part, on the line of the shot, and flies at it.
#include <string_view>

#include "engine/engine.h"

namespace kit {

class KillCam : public eng::Behaviour<KillCam> {
 public:
  static constexpr std::string_view kTypeName = "KillCam";
  static void describe(eng::TypeBuilder<KillCam>& t);

  eng::ObjectRef bullet;  // the mission's bullet object, authored inactive; it flies once
  float approach = 4;     // scene units of flight the camera shows

  // Launches the bullet at struckPart, seen from the shooter's eye. False when there is no
  // bullet left to launch.
  bool launch(eng::Object& struckPart, eng::Vec3 eye);
};

}  // namespace kit
