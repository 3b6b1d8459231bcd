#pragma once
// The upgrade panel: one weapon, chosen before the panel opens ("SELECTEDWEAPONFORUPGRADE"), with
// four stats (damage, burst fire, bullets, range). The player picks a stat with its tab, sees the
// price of its next step in cash or gold, and buys one step at a time. Levels and balances live
// only in the profile; the panel redraws itself from it after each purchase and on each enable.
//
// Sources by concern: weapon_upgrade_manager.cpp (tabs, panels, enable and disable),
// weapon_upgrade_display.cpp (the weapon, its bars and the price), weapon_upgrade_purchase.cpp
// (buying a step and its effect).
#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/profile/weapon_catalogue.h"

namespace armory {

class WeaponUpgradeManager : public eng::Behaviour<WeaponUpgradeManager> {
 public:
  static constexpr std::string_view kTypeName = "WeaponUpgradeManager";
  static void describe(eng::TypeBuilder<WeaponUpgradeManager>& t);

  // Set by the scene.
  eng::ObjectRef weaponShopPanel;
  eng::ObjectRef weaponUpgradePanel;
  eng::ComponentRef<eng::Text> weaponNameText;
  eng::ComponentRef<eng::Text> priceText;
  // Each bar has a child "Text" that shows the level as a fraction ("3/5", "1/1").
  eng::ComponentRef<eng::Image> damageFillBar;
  eng::ComponentRef<eng::Image> burstFillBar;
  eng::ComponentRef<eng::Image> bulletFillBar;
  eng::ComponentRef<eng::Image> rangeFillBar;
  eng::ObjectRef cashImage;  // currency icons beside the price
  eng::ObjectRef goldImage;
  eng::ObjectRef upgradeButton;
  eng::ObjectRef upgradedButton;  // in place of the upgrade button once the stat is at its top
  eng::ObjectRef burstParticleEffect;
  std::vector<eng::ObjectRef> buttons;  // tab highlights: damage, burst, bullets, range
  std::vector<eng::ObjectRef> weapons;  // pictures, at catalogue position

  // The selected stat; the enable step and the tabs leave exactly one of them set.
  bool isDamageButtonPressed = false;
  bool isBurstButtonPressed = false;
  bool isBulletButtonPressed = false;
  bool isRangeButtonPressed = false;
  // Set while the controller is off: a currency shop paused it or the panel is closed.
  bool isShopButtonPressed = false;

  void onEnable() override;
  void onDisable() override;

  void HideAllButtons();
  void HideAllWeapons();
  void ShowPanel(eng::ObjectRef panelToShow);
  void InitWeapons();
  void UpdateText();

  void _DamageButton();
  void _BurstButton();
  void _BulletButton();
  void _RangeButton();
  void _UpgradeButton();
  void _BackToWeaponShop();

  eng::Sequence ShowBurstParticle();

 private:
  void selectStat(profile::UpgradeStat stat);
  // The flags read in the order damage, burst, bullets, range; none if all are clear.
  std::optional<profile::UpgradeStat> selectedStat() const;
};

}  // namespace armory
