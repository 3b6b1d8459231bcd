// Enable and disable, the stat tabs and the way back to the weapon shop.
#include "game/armory/weapon_upgrade_manager.h"

#include <cstddef>

#include "game/common/panel_switch.h"
#include "game/common/scene_refs.h"
#include "game/shell/sound_effects.h"

namespace armory {

using profile::UpgradeStat;

namespace {

// Where each stat's tab highlight sits in WeaponUpgradeManager::buttons.
std::size_t tabIndex(UpgradeStat stat) {
  switch (stat) {
    case UpgradeStat::Damage:
      return 0;
    case UpgradeStat::Burst:
      return 1;
    case UpgradeStat::Bullets:
      return 2;
    case UpgradeStat::Range:
      return 3;
  }
  // Reached only by a value that matches none of the cases; the damage highlight then stands in.
  return 0;
}

}  // namespace

void WeaponUpgradeManager::describe(eng::TypeBuilder<WeaponUpgradeManager>& t) {
  using M = WeaponUpgradeManager;
  t.field("weaponShopPanel", &M::weaponShopPanel)
      .field("weaponUpgradePanel", &M::weaponUpgradePanel)
      .field("weaponNameText", &M::weaponNameText)
      .field("priceText", &M::priceText)
      .field("damageFillBar", &M::damageFillBar)
      .field("burstFillBar", &M::burstFillBar)
      .field("bulletFillBar", &M::bulletFillBar)
      .field("rangeFillBar", &M::rangeFillBar)
      .field("cashImage", &M::cashImage)
      .field("goldImage", &M::goldImage)
      .field("upgradeButton", &M::upgradeButton)
      .field("upgradedButton", &M::upgradedButton)
      .field("burstParticleEffect", &M::burstParticleEffect)
      .field("buttons", &M::buttons)
      .field("weapons", &M::weapons)
      .field("isDamageButtonPressed", &M::isDamageButtonPressed)
      .field("isBurstButtonPressed", &M::isBurstButtonPressed)
      .field("isBulletButtonPressed", &M::isBulletButtonPressed)
      .field("isRangeButtonPressed", &M::isRangeButtonPressed)
      .field("isShopButtonPressed", &M::isShopButtonPressed);

  t.handler("HideAllButtons", &M::HideAllButtons)
      .handler("HideAllWeapons", &M::HideAllWeapons)
      .handler("InitWeapons", &M::InitWeapons)
      .handler("UpdateText", &M::UpdateText)
      .handler("_DamageButton", &M::_DamageButton)
      .handler("_BurstButton", &M::_BurstButton)
      .handler("_BulletButton", &M::_BulletButton)
      .handler("_RangeButton", &M::_RangeButton)
      .handler("_UpgradeButton", &M::_UpgradeButton)
      .handler("_BackToWeaponShop", &M::_BackToWeaponShop);
}

// Every opening, and every return from a currency shop, starts on the damage tab.
void WeaponUpgradeManager::onEnable() {
  // _UpgradeButton redraws the panel only while this is false; left set, a purchase would not show
  // in the bars or the price.
  isShopButtonPressed = false;
  // Hides an effect left showing by an earlier purchase, whether or not its sequence reached its
  // own hide.
  game::setShown(burstParticleEffect, false);
  // The flags come before UpdateText, which finds the stat through them and draws no price when
  // all four are clear.
  isDamageButtonPressed = true;
  isBurstButtonPressed = isBulletButtonPressed = isRangeButtonPressed = false;
  HideAllButtons();
  game::setShown(buttons, tabIndex(UpgradeStat::Damage), true);
  InitWeapons();
  UpdateText();
}

void WeaponUpgradeManager::onDisable() {
  // When a purchase opens a currency shop, this runs while _UpgradeButton is still in its spend
  // call, and the flag tells it afterwards to skip the redraw.
  isShopButtonPressed = true;
  // InitWeapons clears the old picture only when the stored name is in the catalogue, so without
  // this an unknown name could appear under the previous weapon's picture.
  HideAllWeapons();
}

void WeaponUpgradeManager::HideAllButtons() {
  game::hideAll(buttons);
}
void WeaponUpgradeManager::HideAllWeapons() {
  game::hideAll(weapons);
}

void WeaponUpgradeManager::ShowPanel(eng::ObjectRef panelToShow) {
  game::switchPanel({weaponShopPanel, weaponUpgradePanel}, panelToShow);
}

// Shared path of the four tabs. Going from damage to range shows buttons[3], leaves only
// isRangeButtonPressed set and prices the range step. The level bars are not redrawn, since
// changing tabs changes no level.
void WeaponUpgradeManager::selectStat(UpgradeStat stat) {
  shell::playButtonSound();
  HideAllButtons();
  game::setShown(buttons, tabIndex(stat), true);
  isDamageButtonPressed = stat == UpgradeStat::Damage;
  isBurstButtonPressed = stat == UpgradeStat::Burst;
  isBulletButtonPressed = stat == UpgradeStat::Bullets;
  isRangeButtonPressed = stat == UpgradeStat::Range;
  // Has to follow the flag assignments, or the price would still be that of the previous tab.
  UpdateText();
}

// The first set flag wins: with damage and range both set the result is Damage. On an empty result
// _UpgradeButton sells nothing.
std::optional<UpgradeStat> WeaponUpgradeManager::selectedStat() const {
  if (isDamageButtonPressed) return UpgradeStat::Damage;
  if (isBurstButtonPressed) return UpgradeStat::Burst;
  if (isBulletButtonPressed) return UpgradeStat::Bullets;
  if (isRangeButtonPressed) return UpgradeStat::Range;
  return std::nullopt;
}

void WeaponUpgradeManager::_DamageButton() {
  selectStat(UpgradeStat::Damage);
}
void WeaponUpgradeManager::_BurstButton() {
  selectStat(UpgradeStat::Burst);
}
void WeaponUpgradeManager::_BulletButton() {
  selectStat(UpgradeStat::Bullets);
}
void WeaponUpgradeManager::_RangeButton() {
  selectStat(UpgradeStat::Range);
}

// Back to the weapon shop even when the panel was opened from the mission briefing.
void WeaponUpgradeManager::_BackToWeaponShop() {
  shell::playButtonSound();
  // Nothing needs saving on the way out, as _UpgradeButton writes a bought level to the
  // preferences during the purchase.
  ShowPanel(weaponShopPanel);
}

}  // namespace armory
