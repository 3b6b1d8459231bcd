/*
 * Turns each update's player actions into what the weapon in hand does and what the camera shows.
 * The order matters: a switch comes first so that the rest acts on the newly drawn weapon, then
 * the zoom and aim flags are set, and firing and the camera read them. Input counts only while the
 * player lives and time runs.
 */
#include "game/kit/weapon_controls.h"

#include <algorithm>

#include "game/controls/player_actions.h"
#include "game/kit/game_calls.h"
#include "game/kit/grenade_throw.h"
#include "game/kit/player.h"
#include "game/kit/player_weapons.h"

namespace kit {

namespace {
// Aiming down the sights narrows the view a little, eased in and out over this long.
constexpr float kAimedFieldOfViewShare = 0.8f;
constexpr float kAimSeconds = 0.15f;
}  // namespace

void WeaponControls::describe(eng::TypeBuilder<WeaponControls>& t) {
  t.field("mainCamera", &WeaponControls::mainCamera)
      .field("fieldOfView", &WeaponControls::fieldOfView);
}

// The two carried weapons by their keys, or the other one of them by next and previous.
void WeaponControls::switchWeapon(PlayerWeapons& inventory, const controls::Actions& input) {
  // 0 means no request. Later tests win: both weapon keys together pick the secondary, and next or
  // previous overrides either.
  int wanted = 0;
  if (input.weapon1) wanted = inventory.primaryWeapon;
  if (input.weapon2) wanted = inventory.secondaryWeapon;
  if (input.nextWeapon || input.previousWeapon)
    wanted = inventory.currentWeapon == inventory.primaryWeapon ? inventory.secondaryWeapon
                                                                : inventory.primaryWeapon;
  if (wanted != 0 && wanted != inventory.currentWeapon) inventory.draw(wanted);
}

void WeaponControls::onUpdate() {
  const controls::Actions& input = controls::actionsOf(*this);
  auto* inventory = sibling<PlayerWeapons>();
  auto* player = sibling<Player>();
  if (!inventory || !player) return;
  bool acting = player->alive() && engine().time().timeScale() > 0;

  if (acting) switchWeapon(*inventory, input);
  Weapon* hand = inventory->inHand();
  if (acting) {
    // A frozen game skips this block, so the flags keep their values through a pause; death clears
    // them below.
    inventory->zoomed = input.aim && hand && hand->canZoom();
    inventory->aiming = input.aim && hand && !hand->canZoom() && !hand->isGrenade();
  }
  if (!player->alive()) inventory->zoomed = inventory->aiming = false;

  if (acting && hand) {
    if (input.reload) hand->reload();
    if (input.fire && !hand->isGrenade()) hand->fire(inventory->aimed());
  }
  // With the grenade in hand the trigger throws it too.
  bool throwing = input.grenade || (input.fire && hand && hand->isGrenade());
  if (acting && throwing)
    if (auto* thrower = sibling<GrenadeThrow>()) thrower->throwOne();

  const float step = engine().time().deltaTime() / kAimSeconds;
  aimed_ = std::clamp(aimed_ + (inventory->aiming ? step : -step), 0.f, 1.f);
  // Smoothstep, slow at both ends: 0.25 gives 0.16 and 0.5 gives 0.5. With a fieldOfView of 60 the
  // view narrows to 54 halfway and 48 fully aimed, while zoom switches at once.
  const float eased = aimed_ * aimed_ * (3 - 2 * aimed_);
  if (eng::Camera* camera = mainCamera.get())
    camera->fieldOfView = inventory->zoomed && hand
                              ? hand->zoomFieldOfView
                              : fieldOfView * (1 - (1 - kAimedFieldOfViewShare) * eased);
  int number = inventory->weaponInHand();
  if (isScopedNumber(number)) calls::scopeShown(inventory->zoomed);
}

}  // namespace kit
