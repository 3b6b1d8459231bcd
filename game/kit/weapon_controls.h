#pragma once
// The player's hands: the frame's controls draw, aim, fire and reload the weapon in hand and
// throw grenades. While a sniper weapon is in hand the mission's scope overlay follows the zoom
// every frame; an assault weapon is aimed down its sights instead, the view narrowing a little. A
// frozen game (time scale 0) or a dead player takes no action.
#include <string_view>

#include "engine/engine.h"

namespace controls {
struct Actions;
}

namespace kit {

class PlayerWeapons;

class WeaponControls : public eng::Behaviour<WeaponControls> {
 public:
  static constexpr std::string_view kTypeName = "WeaponControls";
  static void describe(eng::TypeBuilder<WeaponControls>& t);

  eng::ComponentRef<eng::Camera> mainCamera;  // narrows its view while zoomed
  float fieldOfView = 60;                     // of the main camera, unzoomed

  void onUpdate() override;

 private:
  void switchWeapon(PlayerWeapons& inventory, const controls::Actions& input);
  float aimed_ = 0;  // 0 from the hip to 1 aimed down the sights
};

}  // namespace kit
