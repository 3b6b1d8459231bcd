/*
 * Copies the running settings into the scene's components on every update, so a change on the
 * options screen shows without any notice being sent. A reference that is unset is skipped.
 */
#include "game/options/settings_in_play.h"

#include <cmath>

#include "game/kit/player_weapons.h"
#include "game/kit/weapon_controls.h"
#include "game/options/running_settings.h"

namespace options {

// Horizontal to vertical angle for a 4:3 picture: 90 degrees gives tan 45 = 1, times 3/4, and
// twice atan 0.75 is about 73.7 degrees.
float verticalFieldOfView(float horizontalDegrees) {
  constexpr float kDegrees = 3.14159265f / 180;
  return 2 * std::atan(std::tan(horizontalDegrees * kDegrees / 2) * 3 / 4) / kDegrees;
}

void SettingsInPlay::describe(eng::TypeBuilder<SettingsInPlay>& t) {
  t.field("weaponControls", &SettingsInPlay::weaponControls)
      .field("crossHair", &SettingsInPlay::crossHair)
      .field("readouts", &SettingsInPlay::readouts)
      .field("cameraShake", &SettingsInPlay::cameraShake);
}

void SettingsInPlay::onStart() {
  // The authored size is kept because onUpdate overwrites rect->size; scaling the live value would
  // compound with each frame.
  if (eng::Object* cross = crossHair.get())
    if (const auto* rect = cross->get<eng::RectTransform>()) crossHairSize_ = rect->size;
}

void SettingsInPlay::onUpdate() {
  const Settings& s = current();
  if (auto* controls = weaponControls.get())
    controls->fieldOfView = verticalFieldOfView(s.display.fieldOfView);
  if (eng::Object* cross = crossHair.get()) {
    if (auto* image = cross->get<eng::Image>()) {
      image->color = eng::Color::fromHex(s.gameplay.crosshairColour).value_or(eng::Color{});
      // Aimed down the sights, the sights are the crosshair.
      const auto* controls = weaponControls.get();
      const auto* weapons = controls ? controls->sibling<kit::PlayerWeapons>() : nullptr;
      // The colour was just rewritten whole, so the alpha comes back by itself once aiming ends.
      if (weapons && weapons->aiming) image->color.a = 0;
    }
    if (auto* rect = cross->get<eng::RectTransform>())
      rect->size = {crossHairSize_.x * s.gameplay.crosshairSize,
                    crossHairSize_.y * s.gameplay.crosshairSize};
  }
  if (auto* hud = readouts.get()) hud->damageArcs = s.gameplay.damageArcs;
  if (auto* shake = cameraShake.get()) shake->scale = s.gameplay.cameraShake;
}

}  // namespace options
