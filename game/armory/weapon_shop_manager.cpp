// Tabs, equipped markers, buy and equip buttons, equipping and opening the upgrade panel.
#include "game/armory/weapon_shop_manager.h"

#include "game/common/panel_switch.h"
#include "game/common/scene_refs.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace armory {

namespace keys = profile::keys;
using profile::WeaponClass;
using profile::WeaponEntry;

void WeaponShopManager::describe(eng::TypeBuilder<WeaponShopManager>& t) {
  using M = WeaponShopManager;
  t.field("weaponShopPanel", &M::weaponShopPanel)
      .field("weaponUpgradePanel", &M::weaponUpgradePanel)
      .field("assualtGunPressedButton", &M::assualtGunPressedButton)
      .field("sniperGunPressedButton", &M::sniperGunPressedButton)
      .field("elitePackagePressedButton", &M::elitePackagePressedButton)
      .field("assualtGunPanel", &M::assualtGunPanel)
      .field("sniperGunPanel", &M::sniperGunPanel)
      .field("elitePackagePanel", &M::elitePackagePanel)
      .field("assualtBuyButton", &M::assualtBuyButton)
      .field("assualtEquipButton", &M::assualtEquipButton)
      .field("assualtEquippedButton", &M::assualtEquippedButton)
      .field("sniperBuyButton", &M::sniperBuyButton)
      .field("sniperEquipButton", &M::sniperEquipButton)
      .field("sniperEquippedButton", &M::sniperEquippedButton)
      .field("_viedoButton", &M::_viedoButton);

  t.handler("HideAllAssualtEquippedButtons", &M::HideAllAssualtEquippedButtons)
      .handler("HideAllSniperEquippedButtons", &M::HideAllSniperEquippedButtons)
      .handler("InitWeapons", &M::InitWeapons)
      .handler("_AssualtButton", &M::_AssualtButton)
      .handler("_SniperButton", &M::_SniperButton)
      .handler("_ElitePackageButton", &M::_ElitePackageButton)
      .handler("_BuyButton", &M::_BuyButton)
      .handler("_EquipButton", static_cast<void (M::*)(const std::string&)>(&M::_EquipButton))
      .handler("_EquipButton", static_cast<void (M::*)(int)>(&M::_EquipButton))
      .handler("_UpgradeButton", &M::_UpgradeButton)
      .handler("_BuyElitePackageButton", &M::_BuyElitePackageButton)
      .handler("_BuyLuxuryPackageButton", &M::_BuyLuxuryPackageButton)
      .handler("_VideoBuyButton", &M::_VideoBuyButton)
      .handler("videoBuyBack", &M::videoBuyBack)
      .handler("PurchaseUnlockMK16", &M::PurchaseUnlockMK16)
      .handler("PurMK16", &M::PurMK16)
      .handler("PurchaseUnlockDragonOv", &M::PurchaseUnlockDragonOv)
      .handler("PurDragon", &M::PurDragon);
}

// Opening the shop, coming back from the upgrade panel and closing a currency shop opened over
// it all land here, so the panel always comes back on the assault tab, rebuilt from the profile.
void WeaponShopManager::onEnable() {
  selectTab(assualtGunPanel, assualtGunPressedButton);
  InitWeapons();
}

// The elite page is left as it is; the next enable switches back to the assault page anyway.
void WeaponShopManager::onDisable() {
  game::setShown(assualtGunPanel, false);
  game::setShown(sniperGunPanel, false);
}

void WeaponShopManager::ShowPanel(eng::ObjectRef panelToShow) {
  game::switchPanel({assualtGunPanel, sniperGunPanel, elitePackagePanel}, panelToShow);
}

void WeaponShopManager::selectTab(const eng::ObjectRef& page, const eng::ObjectRef& highlight) {
  ShowPanel(page);
  for (const eng::ObjectRef& h :
       {assualtGunPressedButton, sniperGunPressedButton, elitePackagePressedButton})
    game::setShown(h, h == highlight);
}

void WeaponShopManager::HideAllAssualtEquippedButtons() {
  game::hideAll(assualtEquippedButton);
}
void WeaponShopManager::HideAllSniperEquippedButtons() {
  game::hideAll(sniperEquippedButton);
}

void WeaponShopManager::InitWeapons() {
  eng::PrefStore& prefs = engine().prefs();

  // After the briefing's swap a slot may hold a weapon of the other class: that class's markers
  // are then left as they are.
  const WeaponEntry* primary = profile::findWeapon(prefs.getString(keys::PrimaryEquippedWeapon));
  if (primary && primary->weaponClass == WeaponClass::Assault) {
    HideAllAssualtEquippedButtons();
    game::setShown(assualtEquippedButton, primary->classSlot, true);
  }
  const WeaponEntry* secondary =
      profile::findWeapon(prefs.getString(keys::SecondaryEquippedWeapon));
  if (secondary && secondary->weaponClass == WeaponClass::Sniper) {
    HideAllSniperEquippedButtons();
    game::setShown(sniperEquippedButton, secondary->classSlot, true);
  }

  for (const WeaponEntry& weapon : profile::allWeapons())
    if (!weapon.ownedFromStart) showOwnership(weapon, profile::owns(prefs, weapon));
}

void WeaponShopManager::showOwnership(const WeaponEntry& weapon, bool owned) {
  const bool assault = weapon.weaponClass == WeaponClass::Assault;
  game::setShown(assault ? assualtBuyButton : sniperBuyButton, weapon.classSlot - 1, !owned);
  game::setShown(assault ? assualtEquipButton : sniperEquipButton, weapon.classSlot, owned);
}

void WeaponShopManager::_AssualtButton() {
  shell::playButtonSound();
  selectTab(assualtGunPanel, assualtGunPressedButton);
}

void WeaponShopManager::_SniperButton() {
  shell::playButtonSound();
  selectTab(sniperGunPanel, sniperGunPressedButton);
}

void WeaponShopManager::_ElitePackageButton() {
  shell::playButtonSound();
  selectTab(elitePackagePanel, elitePackagePressedButton);
}

// Every equip button is bound to both forms with its weapon's name and number: the menus go by
// the name, the mission by the number, and one press writes both.
void WeaponShopManager::_EquipButton(const std::string& weaponName) {
  shell::playButtonSound();
  const WeaponEntry* weapon = profile::findWeapon(weaponName);
  if (!weapon) return;
  const bool assault = weapon->weaponClass == WeaponClass::Assault;
  if (assault) {
    HideAllAssualtEquippedButtons();
    game::setShown(assualtEquippedButton, weapon->classSlot, true);
  } else {
    HideAllSniperEquippedButtons();
    game::setShown(sniperEquippedButton, weapon->classSlot, true);
  }
  engine().prefs().setString(assault ? keys::PrimaryEquippedWeapon : keys::SecondaryEquippedWeapon,
                             weapon->name);
}

// Silent: the name form beside it on the button has already clicked.
// 1 to 5 are the assault weapons, 6 to 10 the sniper weapons; any other number does nothing.
void WeaponShopManager::_EquipButton(int weaponNumber) {
  const WeaponEntry* weapon = profile::findWeapon(weaponNumber);
  if (!weapon) return;
  engine().prefs().setInt(
      weapon->weaponClass == WeaponClass::Assault ? keys::PrimaryWeapon : keys::SecondaryWeapon,
      weaponNumber);
}

// The upgrade panel reads the selected weapon when it is shown. Ownership is not required:
// levels bought early are in force once the weapon is owned.
void WeaponShopManager::_UpgradeButton(const std::string& weaponName) {
  shell::playButtonSound();
  engine().prefs().setString(keys::SelectedWeaponForUpgrade, weaponName);
  game::setShown(weaponShopPanel, false);
  game::setShown(weaponUpgradePanel, true);
}

}  // namespace armory
