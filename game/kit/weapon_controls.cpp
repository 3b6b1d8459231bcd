#include "game/kit/weapon_controls.h"

#include "game/kit/game_calls.h"
#include "game/kit/grenade_throw.h"
#include "game/kit/player.h"
#include "game/kit/player_weapons.h"

namespace kit {

void WeaponControls::describe(eng::TypeBuilder<WeaponControls>& t) {
  t.field("mainCamera", &WeaponControls::mainCamera)
      .field("fieldOfView", &WeaponControls::fieldOfView);
}

void WeaponControls::onUpdate() {
  auto* inventory = sibling<PlayerWeapons>();
  auto* player = sibling<Player>();
  if (!inventory || !player) return;
  const eng::Input& input = engine().input();
  bool acting = player->alive() && engine().time().timeScale() > 0;

  if (acting && input.selectWeapon != 0) inventory->draw(input.selectWeapon);
  Weapon* hand = inventory->inHand();
  if (acting) inventory->zoomed = input.aim && hand && hand->canZoom();
  if (!player->alive()) inventory->zoomed = false;

  if (acting && hand) {
    if (input.reload) hand->reload();
    if (input.fire && !hand->isGrenade()) hand->fire(inventory->zoomed);
  }
  // With the grenade in hand the trigger throws it too.
  bool throwing = input.throwGrenade || (input.fire && hand && hand->isGrenade());
  if (acting && throwing)
    if (auto* thrower = sibling<GrenadeThrow>()) thrower->throwOne();

  if (eng::Camera* camera = mainCamera.get())
    camera->fieldOfView = inventory->zoomed && hand ? hand->zoomFieldOfView : fieldOfView;
  int number = inventory->weaponInHand();
  if (isScopedNumber(number)) calls::scopeShown(inventory->zoomed);
}

}  // namespace kit
