#pragma once
// The weapon in hand moving as a held weapon does: it bobs with the player's stride, sways
// against turning, kicks back on each shot and recovers, comes to the centre with its sights on
// the crosshair while aimed, cycles a sniper rifle's bolt after each shot, takes the magazine out
// and puts it back on a reload, and comes up from below when drawn. While a scope is up the
// weapon camera draws none of it: the scope's picture is all the player sees. On the weapon
// camera's object, moving whichever weapon is in hand.
#include <string_view>

#include "engine/engine.h"

namespace kit {

class Weapon;

class WeaponMotion : public eng::Behaviour<WeaponMotion> {
 public:
  static constexpr std::string_view kTypeName = "WeaponMotion";
  static void describe(eng::TypeBuilder<WeaponMotion>& t);

  eng::Vec3 rest;        // where the weapon is held from the hip, from the camera
  eng::Vec3 restAngles;  // and how it is turned there: in towards the crosshair

  void onStart() override;
  void onLateUpdate() override;

 private:
  void moveParts(Weapon& hand);

  eng::ObjectRef held_;
  uint32_t drawnLayers_ = 0;  // the weapon camera's layers when the scope is down
  int shots_ = 0;
  float sinceShot_ = 10;  // game seconds since the last shot
  float stride_ = 0;      // phase of the walking bob, radians
  float kick_ = 0;        // 1 at a shot, falling back to 0
  float lowered_ = 0;     // 1 when fully dipped for a reload
  float raised_ = 1;      // 0 just drawn, 1 up
  float aimed_ = 0;       // 0 from the hip, 1 aimed down the sights
  eng::Vec3 sway_;
};

}  // namespace kit
