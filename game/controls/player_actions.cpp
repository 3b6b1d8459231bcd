/*
 * Builds one set of actions per frame on the first read and hands the same set to later readers. A
 * driver replaces the devices entirely; otherwise the raw input is mapped, the zoom toggle
 * rewrites the aim, and the touch frame is merged on top, in that order.
 */
#include "game/controls/player_actions.h"

#include <algorithm>

#include "game/kit/player.h"
#include "game/kit/player_weapons.h"
#include "game/kit/queries.h"
#include "game/options/running_settings.h"

namespace controls {

void PlayerActions::describe(eng::TypeBuilder<PlayerActions>& t) {
  t.field("touchControls", &PlayerActions::touchControls);
}

const Actions& PlayerActions::current() {
  const long long frame = engine().time().frameCount();
  if (frame == mappedFrame_) return actions_;
  // Stamped before the mapping, so a read made while it runs gets the actions built so far instead
  // of starting over.
  mappedFrame_ = frame;
  actions_ = {};
  if (driver_) {
    driver_->drive(actions_);
    return actions_;
  }
  const options::ControlSettings& settings = options::current().controls;
  const eng::RawInput& raw = engine().input();
  const Sights seen = sights(raw);
  actions_ =
      mapActions(raw, settings.bindings, settings.look, engine().time().unscaledDeltaTime(), seen);
  // Must come before addTouch: toggleZoom overwrites aim, which would wipe out the zoom that touch
  // adds.
  if (settings.zoomToggles) toggleZoom();
  if (TouchControls* touch = touchControls.get())
    addTouch(touch->frame(seen.zoomed ? settings.look.zoomedMultiplier : 1));
  return actions_;
}

void PlayerActions::addTouch(const TouchFrame& touch) {
  Actions& a = actions_;
  // Devices and thumb can push together: 1 from a key plus 0.6 from the thumb stays 1.
  a.moveX = std::clamp(a.moveX + touch.move.x, -1.f, 1.f);
  a.moveY = std::clamp(a.moveY + touch.move.y, -1.f, 1.f);
  a.sprint |= touch.move.sprint;
  a.lookX += touch.lookX;
  a.lookY += touch.lookY;
  a.fire |= touch.fire;
  a.jump |= touch.jump;
  a.reload |= touch.reload;
  a.grenade |= touch.grenade;
  a.nextWeapon |= touch.nextWeapon;
  if (touch.aimTapped) touchZoom_ = !touchZoom_;
  // A weapon change lets go of the zoom, as it does for a toggled zoom control.
  if (a.weapon1 || a.weapon2 || a.nextWeapon || a.previousWeapon) touchZoom_ = false;
  // toggleZoom has already run and saw only the devices' actions, so the on-screen switch must
  // clear its toggle here.
  if (touch.nextWeapon) zoomToggled_ = false;
  a.aim |= touchZoom_;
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
  // Only the change from up to held flips the zoom, so holding the control for three frames flips
  // it once.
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
