/*
 * Copies the player's saved progress into a weapon when Weapon::onStart calls it: the grenade gets
 * its stored count, other weapons the stats for their upgrade levels.
 */
#include "game/kit/weapon_profile.h"

#include "game/kit/weapon.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_catalogue.h"
#include "game/profile/weapon_stats.h"

namespace kit {

void applyProfileStats(Weapon& weapon, const eng::PrefStore& prefs) {
  const std::string& name = weapon.object().name();
  if (weapon.isGrenade()) {
    weapon.maxAmmo = weapon.ammo = prefs.getInt(profile::keys::Grenade);
    // The grenade stops here, so its damage and range stay as the scene set them.
    return;
  }
  using profile::UpgradeStat;
  auto level = [&](UpgradeStat stat) { return prefs.getInt(profile::upgradeLevelKey(name, stat)); };
  if (auto damage = profile::weaponDamage(name, level(UpgradeStat::Damage)))
    weapon.damage = *damage;
  // One magazine value fills the magazine size, the loaded rounds and the rounds per reload.
  if (auto magazine = profile::weaponMagazine(name, level(UpgradeStat::Bullets))) {
    // The loaded rounds are overwritten too, so a call in mid-mission would refill the magazine.
    weapon.bulletsPerClip = weapon.bulletsLeft = weapon.bulletsToReload = *magazine;
  }
  if (auto range = profile::weaponRange(name, level(UpgradeStat::Range))) weapon.range = *range;
}

}  // namespace kit
