// Weapons unlocked by a rewarded video. Nothing is granted on the request: the host bridge runs
// the partner handler only when the host reports the video watched. "MK16" and the video buys
// share one reward identifier, so a success runs whichever of them was requested last.
#include <array>
#include <optional>

#include "game/armory/weapon_shop_manager.h"
#include "game/common/scene_refs.h"
#include "game/host/android_tool.h"
#include "game/menu/main_menu_manager.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace armory {

namespace keys = profile::keys;
using host::AndroidToolEnum;
using profile::UpgradeStat;
using profile::WeaponEntry;

namespace {

// The weapons with a video buy button, in the order of WeaponShopManager::_viedoButton.
constexpr std::array<std::string_view, 6> kVideoBuyWeapons = {"AK47", "M4",    "C46",
                                                              "S32A", "KSR29", "MSR"};

std::optional<size_t> videoButtonIndex(std::string_view weaponName) {
  for (size_t i = 0; i < kVideoBuyWeapons.size(); ++i)
    if (kVideoBuyWeapons[i] == weaponName) return i;
  return std::nullopt;
}

constexpr int kUnlockedLevel = 5;

}  // namespace

// The pending weapon is kept in the profile, not in the controller: the success may arrive after
// the shop was closed or reopened.
void WeaponShopManager::_VideoBuyButton(const std::string& weaponName) {
  engine().prefs().setString(keys::VideoBuy, weaponName);
  host::AndroidTool::single().CallAdEvent(AndroidToolEnum::LockGun_1,
                                          host::AdCallBack(*this, "videoBuyBack"));
}

void WeaponShopManager::videoBuyBack() {
  shell::playButtonSound();
  eng::PrefStore& prefs = engine().prefs();
  const WeaponEntry* weapon = profile::findWeapon(prefs.getString(keys::VideoBuy));
  if (!weapon || weapon->ownedFromStart) return;
  prefs.setInt(profile::ownershipKey(*weapon), 1);
  if (menu::MainMenuManager* mainMenu = menu::MainMenuManager::Instance.get())
    mainMenu->UpdateText();
  showOwnership(*weapon, true);
  if (auto index = videoButtonIndex(weapon->name)) game::setShown(_viedoButton, *index, false);
}

void WeaponShopManager::PurchaseUnlockMK16() {
  host::AndroidTool::single().CallAdEvent(AndroidToolEnum::LockGun_1,
                                          host::AdCallBack(*this, "PurMK16"));
}

void WeaponShopManager::PurMK16() {
  grantFullyUpgraded("MK16");
}

void WeaponShopManager::PurchaseUnlockDragonOv() {
  host::AndroidTool::single().CallAdEvent(AndroidToolEnum::LockGun_2,
                                          host::AdCallBack(*this, "PurDragon"));
}

void WeaponShopManager::PurDragon() {
  grantFullyUpgraded("DragonOv");
}

// Burst fire is not part of the offer: it stays on sale in the upgrade panel.
void WeaponShopManager::grantFullyUpgraded(std::string_view weaponName) {
  eng::PrefStore& prefs = engine().prefs();
  prefs.setInt(keys::AdsUnlock, 1);
  prefs.setInt(weaponName, 1);
  for (UpgradeStat stat : {UpgradeStat::Damage, UpgradeStat::Bullets, UpgradeStat::Range})
    prefs.setInt(profile::upgradeLevelKey(weaponName, stat), kUnlockedLevel);
  InitWeapons();
}

}  // namespace armory
