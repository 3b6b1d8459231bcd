#pragma once
// The weapon shop panel: three tab pages (assault weapons, sniper weapons, the elite page with
// two gold packages). Each weapon shows a buy button until it is owned and an equip button after;
// the equipped primary and secondary weapons are marked; an upgrade button opens the upgrade panel
// on any weapon. Weapons are bought for cash or gold, unlocked by a rewarded video, or, for "MK16"
// and "DragonOv", granted by a video already upgraded. The controller keeps no state of its own:
// every enable rebuilds the panel from the profile.
//
// Sources by concern: weapon_shop_manager.cpp (tabs, markers, buttons, equipping),
// weapon_shop_purchases.cpp (buying weapons and packages), weapon_shop_video_unlocks.cpp
// (unlocks granted after a rewarded video).
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/profile/weapon_catalogue.h"

namespace armory {

struct WeaponPackage;

class WeaponShopManager : public eng::Behaviour<WeaponShopManager> {
 public:
  static constexpr std::string_view kTypeName = "WeaponShopManager";
  static void describe(eng::TypeBuilder<WeaponShopManager>& t);

  // Set by the scene.
  eng::ObjectRef weaponShopPanel;
  eng::ObjectRef weaponUpgradePanel;
  eng::ObjectRef assualtGunPressedButton;  // tab highlights
  eng::ObjectRef sniperGunPressedButton;
  eng::ObjectRef elitePackagePressedButton;
  eng::ObjectRef assualtGunPanel;  // tab pages
  eng::ObjectRef sniperGunPanel;
  eng::ObjectRef elitePackagePanel;
  // Buy buttons of class slots 1 to 4, at class slot - 1 (the starting weapons have none).
  std::vector<eng::ObjectRef> assualtBuyButton;
  // Equip buttons and equipped markers at the class slot. The starting weapon's equip button
  // (slot 0) is always there and never switched.
  std::vector<eng::ObjectRef> assualtEquipButton;
  std::vector<eng::ObjectRef> assualtEquippedButton;
  std::vector<eng::ObjectRef> sniperBuyButton;
  std::vector<eng::ObjectRef> sniperEquipButton;
  std::vector<eng::ObjectRef> sniperEquippedButton;
  // Video buy buttons of "AK47", "M4", "C46", "S32A", "KSR29", "MSR", in that order.
  std::vector<eng::ObjectRef> _viedoButton;

  void onEnable() override;
  void onDisable() override;

  void ShowPanel(eng::ObjectRef panelToShow);
  void HideAllAssualtEquippedButtons();
  void HideAllSniperEquippedButtons();
  void InitWeapons();

  void _AssualtButton();
  void _SniperButton();
  void _ElitePackageButton();
  void _BuyButton(const std::string& weaponName);
  // Puts the weapon in its class's loadout slot: the name form writes the slot's weapon name
  // and moves the marker, the number form writes the slot's weapon number.
  void _EquipButton(const std::string& weaponName);
  void _EquipButton(int weaponNumber);
  void _UpgradeButton(const std::string& weaponName);
  void _BuyElitePackageButton();
  void _BuyLuxuryPackageButton();

  // Rewarded videos: each request leaves its partner handler with the host bridge, which runs it
  // only once the host reports the video watched.
  void _VideoBuyButton(const std::string& weaponName);
  void videoBuyBack();
  void PurchaseUnlockMK16();
  void PurMK16();
  void PurchaseUnlockDragonOv();
  void PurDragon();

 private:
  void selectTab(const eng::ObjectRef& page, const eng::ObjectRef& highlight);
  // Buy button hidden and equip button shown once owned, the other way round before.
  void showOwnership(const profile::WeaponEntry& weapon, bool owned);
  void buyPackage(const WeaponPackage& package);
  void grantFullyUpgraded(std::string_view weaponName);
};

}  // namespace armory
