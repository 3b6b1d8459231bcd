/*
 * Fires the weapon on this object when the ray from its aim camera strikes something tagged as
 * flesh within the weapon's range. The checks run each frame, cheapest first: the components, then
 * the stored choices and the weapon in hand, and only then the ray.
 */
#include "game/kit/automatic_fire.h"

#include "engine/physics.h"
#include "game/kit/hierarchy.h"
#include "game/kit/layers.h"
#include "game/kit/player_weapons.h"
#include "game/kit/weapon.h"
#include "game/profile/keys.h"

namespace kit {

namespace {
constexpr int kAutomaticPrimary = 5;    // "MK16"
constexpr int kAutomaticSecondary = 9;  // "DragonOv"
}  // namespace

void AutomaticFire::onLateUpdate() {
  Weapon* weapon = sibling<Weapon>();
  PlayerWeapons* inventory = inSelfOrParents<PlayerWeapons>(object());
  if (!weapon || !inventory) return;
  const eng::PrefStore& prefs = engine().prefs();
  int inHand = inventory->currentWeapon;
  // The stored choice and the weapon in hand must match in the same slot: 5 in hand counts only if
  // the stored primary is 5.
  bool armed = (prefs.getInt(profile::keys::PrimaryWeapon) == kAutomaticPrimary &&
                inHand == kAutomaticPrimary) ||
               (prefs.getInt(profile::keys::SecondaryWeapon) == kAutomaticSecondary &&
                inHand == kAutomaticSecondary);
  const eng::Object* camera = weapon->aimCamera.get();
  if (!armed || !camera) return;

  auto hit = eng::raycast(engine(), camera->transform().position(), camera->transform().forward(),
                          weapon->range, layers::kShotMask, eng::ObjectRef(inventory->object()));
  eng::Object* struck = hit ? hit->object.get() : nullptr;
  if (struck && struck->tag() == tags::kFlesh) weapon->fire(inventory->aimed());
}

}  // namespace kit
