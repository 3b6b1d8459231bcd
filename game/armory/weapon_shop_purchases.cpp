// Buying weapons for cash or gold, and the two gold packages.
#include "game/armory/weapon_shop_manager.h"
#include "game/menu/spending.h"
#include "game/profile/balance.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace armory {

namespace keys = profile::keys;
using profile::WeaponEntry;

namespace {

constexpr int kElitePackagePrice = 120;
constexpr int kElitePackageConsumables = 10;
constexpr int kLuxuryPackagePrice = 300;
constexpr int kLuxuryPackageConsumables = 30;

}  // namespace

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
  buyPackage(kElitePackagePrice, kElitePackageConsumables, "AK47", "S32A");
}

void WeaponShopManager::_BuyLuxuryPackageButton() {
  buyPackage(kLuxuryPackagePrice, kLuxuryPackageConsumables, "C46", "MSR");
}

// A package can be bought again and again: the consumables and the price apply in full each
// time, and weapons already owned simply stay owned.
void WeaponShopManager::buyPackage(int goldPrice, int consumables, std::string_view assaultWeapon,
                                   std::string_view sniperWeapon) {
  shell::playButtonSound();
  eng::PrefStore& prefs = engine().prefs();
  menu::spend(prefs, keys::Gold, goldPrice, [&] {
    profile::addToBalance(prefs, keys::Grenade, consumables);
    profile::addToBalance(prefs, keys::HealthKit, consumables);
    prefs.setInt(assaultWeapon, 1);
    prefs.setInt(sniperWeapon, 1);
    InitWeapons();
  });
}

}  // namespace armory
