#include "game/profile/profile.h"

#include <string_view>

#include "game/profile/balance.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_catalogue.h"

namespace profile {

namespace {

constexpr int kMegaPackLaunch = 11;

// The mega pack's weapons. Only a stored 0 (what a never-bought weapon reads) keeps it on offer.
bool megaPackStillOnOffer(const eng::PrefStore& prefs) {
  return prefs.getInt("MK16") == 0 || prefs.getInt("DragonOv") == 0;
}

void restoreString(eng::PrefStore& prefs, std::string_view saved, std::string_view target) {
  if (!prefs.has(saved)) return;
  prefs.setString(target, prefs.getString(saved));
  prefs.remove(saved);
}

void restoreInt(eng::PrefStore& prefs, std::string_view saved, std::string_view target) {
  if (!prefs.has(saved)) return;
  prefs.setInt(target, prefs.getInt(saved));
  prefs.remove(saved);
}

}  // namespace

bool countLaunch(eng::PrefStore& prefs) {
  // A counter left at the top by a long life (or an edited profile) stays there.
  const int count = saturatingAdd(prefs.getInt(keys::Count), 1);
  prefs.setInt(keys::Count, count);
  if (count != kMegaPackLaunch || !megaPackStillOnOffer(prefs)) return false;
  prefs.setInt(keys::Count, 0);
  return true;
}

bool seedIfFirstRun(eng::PrefStore& prefs) {
  if (prefs.getInt(keys::FirstTime) != 0) return false;

  prefs.setInt(keys::FirstTime, 1);
  prefs.setInt(keys::Music, 1);
  prefs.setInt(keys::Sound, 1);

  prefs.setString(keys::PrimaryEquippedWeapon, "MP5");
  prefs.setString(keys::SecondaryEquippedWeapon, "AS50");
  prefs.setInt(keys::PrimaryWeapon, 1);
  prefs.setInt(keys::SecondaryWeapon, 6);

  for (const WeaponEntry& weapon : allWeapons()) {
    const bool sniper = weapon.weaponClass == WeaponClass::Sniper;
    prefs.setInt(upgradeLevelKey(weapon.name, UpgradeStat::Damage), 1);
    prefs.setInt(upgradeLevelKey(weapon.name, UpgradeStat::Burst), sniper ? 1 : 0);
    prefs.setInt(upgradeLevelKey(weapon.name, UpgradeStat::Bullets), 1);
    prefs.setInt(upgradeLevelKey(weapon.name, UpgradeStat::Range), 1);
  }

  // The guard is read with its default spelled out: an unset guard means the reset is still due.
  if (prefs.getInt(keys::IsOne, 0) == 0) {
    prefs.setInt(keys::Energy, 0);
    prefs.setInt(keys::Cash, 0);
    prefs.setInt(keys::IsOne, 1);
  }
  return true;
}

void grantFirstTimeReward(eng::PrefStore& prefs) {
  prefs.setInt(keys::Cash, 200);
  prefs.setInt(keys::Gold, 20);
  prefs.setInt(keys::Grenade, 5);
  prefs.setInt(keys::HealthKit, 5);
  prefs.setInt(keys::Energy, 80);
}

void restoreLoadout(eng::PrefStore& prefs) {
  restoreString(prefs, keys::PreviousPrimaryEquippedWeapon, keys::PrimaryEquippedWeapon);
  restoreInt(prefs, keys::PreviousPrimaryWeapon, keys::PrimaryWeapon);
  restoreString(prefs, keys::PreviousSecondaryEquippedWeapon, keys::SecondaryEquippedWeapon);
  restoreInt(prefs, keys::PreviousSecondaryWeapon, keys::SecondaryWeapon);
}

}  // namespace profile
