// Buying weapons for cash or gold, and the two gold packages.
#include "game/armory/weapon_packages.h"
#include "game/armory/weapon_shop_manager.h"
#include "game/menu/spending.h"
#include "game/profile/balance.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace armory {

namespace keys = profile::keys;
using profile::WeaponEntry;

// A player who is short is sent to the matching currency shop and nothing is written.
void WeaponShopManager::_BuyButton(const std::string& weaponName) {
  shell::playButtonSound();
  const WeaponEntry* weapon = profile::findWeapon(weaponName);
  if (!weapon || weapon->ownedFromStart) return;

  eng::PrefStore& prefs = engine().prefs();
  const std::string_view balance =
      weapon->currency == profile::Currency::Gold ? keys::Gold : keys::Cash;
  const bool bought = menu::spend(prefs, balance, weapon->price,
                                  [&] { prefs.setInt(profile::ownershipKey(*weapon), 1); });
  if (bought) showOwnership(*weapon, true);
}

void WeaponShopManager::_BuyElitePackageButton() {
  buyPackage(kElitePackage);
}

void WeaponShopManager::_BuyLuxuryPackageButton() {
  buyPackage(kLuxuryPackage);
}

// A package can be bought again and again: the consumables and the price apply in full each
// time, and weapons already owned simply stay owned.
void WeaponShopManager::buyPackage(const WeaponPackage& package) {
  shell::playButtonSound();
  eng::PrefStore& prefs = engine().prefs();
  menu::spend(prefs, keys::Gold, package.goldPrice, [&] {
    profile::addToBalance(prefs, keys::Grenade, package.consumables);
    profile::addToBalance(prefs, keys::HealthKit, package.consumables);
    prefs.setInt(package.assaultWeapon, 1);
    prefs.setInt(package.sniperWeapon, 1);
    InitWeapons();
  });
}

}  // namespace armory
