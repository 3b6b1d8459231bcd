#pragma once
// The player's settings in the mission as it runs: the field of view the unzoomed camera shows,
// the crosshair's colour and size, whether the damage arcs show, how strongly blasts shake the
// view. Read from the running settings every frame, so a change on the options screen over the
// pause panel shows as soon as play resumes.
#include <string_view>

#include "engine/engine.h"
#include "game/kit/effects.h"
#include "game/kit/weapon_controls.h"
#include "game/mission/hud_readouts.h"
#include "game/options/settings.h"

namespace options {

// The vertical field of view for a setting given, as most shooters give it, across a 4:3 view:
// the default 75 is the camera's 60 degrees, and a wider window sees more at the sides.
float verticalFieldOfView(float horizontalDegrees);

class SettingsInPlay : public eng::Behaviour<SettingsInPlay> {
 public:
  static constexpr std::string_view kTypeName = "SettingsInPlay";
  static void describe(eng::TypeBuilder<SettingsInPlay>& t);

  eng::ComponentRef<kit::WeaponControls> weaponControls;
  eng::ObjectRef crossHair;
  eng::ComponentRef<mission::HudReadouts> readouts;
  eng::ComponentRef<kit::effects::CameraShake> cameraShake;

  void onStart() override;
  void onUpdate() override;

 private:
  eng::Vec2 crossHairSize_;  // as authored, for a size of 1
};

}  // namespace options
