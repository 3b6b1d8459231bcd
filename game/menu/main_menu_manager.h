#pragma once
// The menu scene's controller: switches the full-screen panels, keeps the balance labels, runs
// the menu start on every load of the scene, and carries the settings, service, offer and
// currency-shop buttons. Every other controller of the menu reaches it through Instance.
//
// Sources by concern: main_menu_start.cpp (creation, menu start, panels, labels),
// main_menu_buttons.cpp (main menu, settings and service buttons, offers),
// currency_shops.cpp (the cash, gold and energy shops).
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace menu {

class MainMenuManager : public eng::Behaviour<MainMenuManager> {
 public:
  static constexpr std::string_view kTypeName = "MainMenuManager";
  static void describe(eng::TypeBuilder<MainMenuManager>& t);

  static inline eng::ComponentRef<MainMenuManager> Instance;

  // Set by the scene.
  eng::ObjectRef firstTimePanel;
  eng::ObjectRef mainMenuPanel;
  eng::ObjectRef settingPanel;
  eng::ObjectRef quitPanel;
  eng::ObjectRef cashShopPanel;
  eng::ObjectRef goldShopPanel;
  eng::ObjectRef energyShopPanel;
  eng::ObjectRef weaponShopPanel;
  eng::ObjectRef weaponUpgradePanel;
  eng::ObjectRef missionSelectionPanel;
  eng::ObjectRef dailyRewardPanel;
  eng::ObjectRef spinWheelPanel;
  eng::ObjectRef levelSelectionPanel;
  eng::ObjectRef megaPackPanel;   // the offer lies over the switched panels, never one of them
  eng::ObjectRef character;       // hidden while a currency shop or the offer is open
  eng::ObjectRef musicOFFButton;  // markers shown while that output is off
  eng::ObjectRef soundOFFButton;
  eng::ComponentRef<eng::Text> cashText;
  eng::ComponentRef<eng::Text> goldText;
  eng::ComponentRef<eng::Text> energyText;
  // Found on creation on the scene object named "BackgroundMusic".
  eng::ComponentRef<eng::AudioSource> backgroundMusic;

  void onAwake() override;
  void onStart() override;

  void ShowPanel(eng::ObjectRef panelToShow);
  void UpdateText();

  // Main menu, settings and service buttons.
  void _PlayButton();
  void _SettingButton();
  void _MusicButton();
  void _SoundButton();
  void _QuitButton();
  void _YesButton();
  void _RateButton();
  void _ShareButton();
  void _PrivacyButton();
  void MoreGame();
  void KeFu();
  void Hide();
  void CleanPackageData();
  void _WeaponShopButton();
  void _DailyBonusButton();
  void _SpinWheelButton();
  void _BackToMainMenu();
  void _CollectFirstTimeRewardButton();
  void back();
  void _CloseMegaPackPanel();
  void _MegaPack();
  void _UnlockAllLevels();

  // Currency shops: opening and closing.
  void _CashShopButton();
  void _GoldShopButton();
  void _EnergyShopButton();
  void _BackFromCashShopButton();
  void _BackFromGoldShopButton();
  void _BackFromEnergyShopButton();
  // Rewarded videos: each request leaves its partner ...Back handler with the host bridge.
  void _FreeCashButton();
  void _FreeCashButtonBack();
  void _FreeGoldButton();
  void _FreeGoldButtonBack();
  void _FreeEnergyButton();
  void _FreeEnergyButtonbACK();
  void _CashBundle01();
  void _CashBundle01Back();
  void _CashBundle02();
  void _CashBundle02Back();
  void _CashBundle03();
  void _CashBundle03Back();
  void _GoldBundle01();
  void _GoldBundle01Back();
  void _GoldBundle02();
  void _GoldBundle02Back();
  void _GoldBundle03();
  void _GoldBundle03Back();
  void _BuyEnergyButton();
  void CashActcall();
  void FreeEnergyActcall();

 private:
  // The controller of each panel a shop can open over (weapon shop, upgrades, briefing), with
  // its panel, looked up afresh on each use; panels without one are left out.
  struct UnderlyingController {
    eng::Object* panel;
    eng::Component* controller;
  };
  std::vector<UnderlyingController> underlyingControllers() const;

  static void describeShops(eng::TypeBuilder<MainMenuManager>& t);
  void openShop(eng::ObjectRef shop);
  void resumeUnderlyingControllers();
  void creditReward(std::string_view balanceKey, int amount);
};

}  // namespace menu
