#pragma once
// The weapon in hand moving as a held weapon does: it bobs with the player's stride, sways
// against turning, kicks back on each shot and recovers, dips while reloading and comes up
// from below when drawn. On the weapon camera's object, moving whichever weapon is in hand.
#include <string_view>

#include "engine/engine.h"

namespace kit {

class Weapon;

class WeaponMotion : public eng::Behaviour<WeaponMotion> {
 public:
  static constexpr std::string_view kTypeName = "WeaponMotion";
  static void describe(eng::TypeBuilder<WeaponMotion>& t);

  eng::Vec3 rest;  // where the weapon is held, from the camera

  void onLateUpdate() override;

 private:
  eng::ObjectRef held_;
  int shots_ = 0;
  float stride_ = 0;  // phase of the walking bob, radians
  float kick_ = 0;    // 1 at a shot, falling back to 0
  float lowered_ = 0; // 1 when fully dipped for a reload
  float raised_ = 1;  // 0 just drawn, 1 up
  eng::Vec3 sway_;
};

}  // namespace kit
