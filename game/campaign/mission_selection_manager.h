#pragma once
// The mission briefing: the mission number and its objectives, the two weapons the player will
// carry (with a swap), grenades and health kits for sale, the ways into the weapon shop and the
// upgrades, and the start of the mission for 5 energy. The first visit to level 2 and to level 5
// offers a fully upgraded weapon on loan for one mission instead. Every activation reads the
// profile again; every change is written at once.
//
// Sources by concern: mission_selection_manager.cpp (activation, panels, displays),
// mission_start.cpp (paying and starting the mission), loadout_buttons.cpp (swap, upgrades),
// supply_purchases.cpp (grenades and health kits), weapon_trials.cpp (the loan offers).
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace campaign {

class MissionSelectionManager : public eng::Behaviour<MissionSelectionManager> {
 public:
  static constexpr std::string_view kTypeName = "MissionSelectionManager";
  static void describe(eng::TypeBuilder<MissionSelectionManager>& t);

  static constexpr int kEnergyPerMission = 5;
  static constexpr int kGrenadePriceInCash = 300;
  static constexpr int kHealthKitPriceInGold = 30;
  // How long the energy animation plays before the loading panel shows.
  static constexpr double kEnergyAnimSeconds = 0.5;

  // Set by the scene.
  eng::ObjectRef levelSelectionPanel;
  eng::ObjectRef missionSelectionPanel;
  eng::ObjectRef weaponShopPanel;
  eng::ObjectRef weaponUpgradePanel;
  eng::ObjectRef loadingPanel;  // showing it loads the mission
  eng::ObjectRef assualtPromotionPanel;
  eng::ObjectRef sniperPromotionPanel;
  eng::ComponentRef<eng::Text> missionNumberText;
  eng::ComponentRef<eng::Text> firstObjectiveText;
  eng::ComponentRef<eng::Text> secondObjectiveText;
  eng::ComponentRef<eng::Text> thirdObjectiveText;
  eng::ComponentRef<eng::Text> selectedWeaponText;  // the swap button's label
  eng::ObjectRef energyAnim;
  eng::ComponentRef<eng::Text> grenadeAmountText;
  eng::ComponentRef<eng::Text> healthKitAmountText;
  // One display per weapon and slot, at the weapon's catalogue position (number - 1).
  std::vector<eng::ObjectRef> primaryWeapons;
  std::vector<eng::ObjectRef> secondaryWeapons;

  // Whether the swap button has been pressed an odd number of times in this menu scene.
  bool isSwitched = false;

  void onEnable() override;
  void onDisable() override;

  void InitMissions();
  void InitWeapons();
  void UpdateText();
  void ShowPanel(eng::ObjectRef panel);

  void _StartButton();
  void _SwitchButton();
  void _UpgradePrimaryWeaponButton();
  void _UpgradeSecondaryWeaponButton();
  void _BuyGrenadeButton();
  void _BuyHealthKitButton();
  void WeaponActcall();
  void _WeaponShopButton();
  void _BackToLevelSelection();
  void _FreeButton();
  void _CloseButton();

 private:
  struct WeaponTrial;
  static const WeaponTrial kAssaultTrial;
  static const WeaponTrial kSniperTrial;

  // Shows the level's loan offer when this is its first visit; false when there is none.
  bool offerTrial(const WeaponTrial& trial);
  void lendWeapon(const WeaponTrial& trial);
  eng::ObjectRef offerPanel(const WeaponTrial& trial) const;
  void refresh();
  void hideWeaponDisplays();
  void openUpgradesFor(std::string_view slotKey);
  void buySupply(std::string_view supplyKey, std::string_view balanceKey, int price);

  eng::Sequence LoadLoadingPanel();
  // From the paid start to the mission load: the energy animation, then the loading panel.
  bool startUnderway() const;
  bool energyAnimRunning_ = false;
};

}  // namespace campaign
