#include "game/controls/player_actions.h"

#include "game/kit/player.h"
#include "game/kit/player_weapons.h"
#include "game/kit/queries.h"
#include "game/options/running_settings.h"

namespace controls {

const Actions& PlayerActions::current() {
  const long long frame = engine().time().frameCount();
  if (frame == mappedFrame_) return actions_;
  mappedFrame_ = frame;
  actions_ = {};
  if (driver_) {
    driver_->drive(actions_);
    return actions_;
  }
  const options::ControlSettings& settings = options::current().controls;
  const eng::RawInput& raw = engine().input();
  actions_ = mapActions(raw, settings.bindings, settings.look, engine().time().unscaledDeltaTime(),
                        sights(raw));
  if (settings.zoomToggles) toggleZoom();
  return actions_;
}

Sights PlayerActions::sights(const eng::RawInput& raw) const {
  Sights s;
  if (const auto* weapons = sibling<kit::PlayerWeapons>()) s.zoomed = weapons->aimed();
  const options::ControlSettings& settings = options::current().controls;
  const bool stickTurning = stickValue(raw.axis(eng::GamepadAxis::RightX), settings.look) != 0 ||
                            stickValue(raw.axis(eng::GamepadAxis::RightY), settings.look) != 0;
  if (settings.padAimSlowdown && stickTurning)
    if (const auto* player = sibling<kit::Player>())
      s.enemyInSights = kit::enemyInSights(*player) != nullptr;
  return s;
}

void PlayerActions::toggleZoom() {
  const bool held = actions_.aim;
  if (held && !aimWasHeld_) zoomToggled_ = !zoomToggled_;
  aimWasHeld_ = held;
  if (actions_.weapon1 || actions_.weapon2 || actions_.nextWeapon || actions_.previousWeapon)
    zoomToggled_ = false;
  actions_.aim = zoomToggled_;
}

const Actions& actionsOf(const eng::Component& component) {
  static const Actions kNone;
  auto* actions = component.sibling<PlayerActions>();
  return actions ? actions->current() : kNone;
}

}  // namespace controls
