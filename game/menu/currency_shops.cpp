// The cash, gold and energy shops. They open over whatever panel is showing so a player who is
// short can top up and come back to the same screen; the controller underneath is paused while
// a shop is open and refreshes itself when it is switched back on.
#include <array>
#include <string>

#include "game/common/scene_refs.h"
#include "game/host/ad_call_back.h"
#include "game/host/android_tool.h"
#include "game/menu/main_menu_manager.h"
#include "game/profile/balance.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace menu {

namespace keys = profile::keys;
using host::AndroidToolEnum;

namespace {
constexpr int kEnergyPriceInGold = 15;
constexpr int kEnergyPerPurchase = 50;
}  // namespace

void MainMenuManager::describeShops(eng::TypeBuilder<MainMenuManager>& t) {
  t.handler("_CashShopButton", &MainMenuManager::_CashShopButton)
      .handler("_GoldShopButton", &MainMenuManager::_GoldShopButton)
      .handler("_EnergyShopButton", &MainMenuManager::_EnergyShopButton)
      .handler("_BackFromCashShopButton", &MainMenuManager::_BackFromCashShopButton)
      .handler("_BackFromGoldShopButton", &MainMenuManager::_BackFromGoldShopButton)
      .handler("_BackFromEnergyShopButton", &MainMenuManager::_BackFromEnergyShopButton)
      .handler("_FreeCashButton", &MainMenuManager::_FreeCashButton)
      .handler("_FreeCashButtonBack", &MainMenuManager::_FreeCashButtonBack)
      .handler("_FreeGoldButton", &MainMenuManager::_FreeGoldButton)
      .handler("_FreeGoldButtonBack", &MainMenuManager::_FreeGoldButtonBack)
      .handler("_FreeEnergyButton", &MainMenuManager::_FreeEnergyButton)
      .handler("_FreeEnergyButtonbACK", &MainMenuManager::_FreeEnergyButtonbACK)
      .handler("_CashBundle01", &MainMenuManager::_CashBundle01)
      .handler("_CashBundle01Back", &MainMenuManager::_CashBundle01Back)
      .handler("_CashBundle02", &MainMenuManager::_CashBundle02)
      .handler("_CashBundle02Back", &MainMenuManager::_CashBundle02Back)
      .handler("_CashBundle03", &MainMenuManager::_CashBundle03)
      .handler("_CashBundle03Back", &MainMenuManager::_CashBundle03Back)
      .handler("_GoldBundle01", &MainMenuManager::_GoldBundle01)
      .handler("_GoldBundle01Back", &MainMenuManager::_GoldBundle01Back)
      .handler("_GoldBundle02", &MainMenuManager::_GoldBundle02)
      .handler("_GoldBundle02Back", &MainMenuManager::_GoldBundle02Back)
      .handler("_GoldBundle03", &MainMenuManager::_GoldBundle03)
      .handler("_GoldBundle03Back", &MainMenuManager::_GoldBundle03Back)
      .handler("_BuyEnergyButton", &MainMenuManager::_BuyEnergyButton)
      .handler("CashActcall", &MainMenuManager::CashActcall)
      .handler("FreeEnergyActcall", &MainMenuManager::FreeEnergyActcall);
}

// The panels a shop can open over that have a controller of their own, in pause order. The
// controller sits on the panel object itself.
std::vector<MainMenuManager::UnderlyingController> MainMenuManager::underlyingControllers() const {
  const std::array<std::pair<eng::ObjectRef, std::string_view>, 3> panels = {{
      {weaponShopPanel, "WeaponShopManager"},
      {weaponUpgradePanel, "WeaponUpgradeManager"},
      {missionSelectionPanel, "MissionSelectionManager"},
  }};
  std::vector<UnderlyingController> found;
  for (const auto& [ref, controllerType] : panels) {
    eng::Object* panel = ref.get();
    if (!panel) continue;
    for (const auto& component : panel->components())
      if (component->type().name == controllerType) found.push_back({panel, component.get()});
  }
  return found;
}

void MainMenuManager::openShop(eng::ObjectRef shop) {
  shell::playButtonSound();
  for (const UnderlyingController& under : underlyingControllers())
    if (under.panel->activeInHierarchy()) under.controller->setEnabled(false);
  game::setShown(character, false);
  game::setShown(shop, true);
}

void MainMenuManager::resumeUnderlyingControllers() {
  eng::Object* menuPanel = mainMenuPanel.get();
  if (menuPanel && menuPanel->activeInHierarchy()) game::setShown(character, true);
  for (const UnderlyingController& under : underlyingControllers())
    if (under.panel->activeInHierarchy()) under.controller->setEnabled(true);
}

void MainMenuManager::_CashShopButton() {
  openShop(cashShopPanel);
}
void MainMenuManager::_GoldShopButton() {
  openShop(goldShopPanel);
}
void MainMenuManager::_EnergyShopButton() {
  openShop(energyShopPanel);
}

void MainMenuManager::_BackFromCashShopButton() {
  resumeUnderlyingControllers();
  game::setShown(cashShopPanel, false);
}

// The gold shop may lie over the energy shop (an energy purchase short of gold): both close.
void MainMenuManager::_BackFromGoldShopButton() {
  resumeUnderlyingControllers();
  game::setShown(goldShopPanel, false);
  game::setShown(energyShopPanel, false);
}

void MainMenuManager::_BackFromEnergyShopButton() {
  resumeUnderlyingControllers();
  game::setShown(energyShopPanel, false);
}

// A reward is credited only when the host reports the video watched. The bridge keeps one
// handler per reward kind, so the latest request of a kind decides what a success pays.
void MainMenuManager::creditReward(std::string_view balanceKey, int amount) {
  profile::addToBalance(engine().prefs(), balanceKey, amount);
  UpdateText();
}

void MainMenuManager::_FreeCashButton() {
  host::AndroidTool::single().CallAdEvent(AndroidToolEnum::AddCoins,
                                          host::AdCallBack(*this, "_FreeCashButtonBack"));
}
void MainMenuManager::_FreeCashButtonBack() {
  shell::playButtonSound();
  creditReward(keys::Cash, 10000);
}

void MainMenuManager::_FreeGoldButton() {
  host::AndroidTool::single().CallAdEvent(AndroidToolEnum::AddJinTiao,
                                          host::AdCallBack(*this, "_FreeGoldButtonBack"));
}
void MainMenuManager::_FreeGoldButtonBack() {
  shell::playButtonSound();
  creditReward(keys::Gold, 300);
}

void MainMenuManager::_FreeEnergyButton() {
  host::AndroidTool::single().CallAdEvent(AndroidToolEnum::Addengry,
                                          host::AdCallBack(*this, "_FreeEnergyButtonbACK"));
}
void MainMenuManager::_FreeEnergyButtonbACK() {
  shell::playButtonSound();
  creditReward(keys::Energy, 50);
}

void MainMenuManager::_CashBundle01() {
  host::AndroidTool::single().CallAdEvent(AndroidToolEnum::AddCoins,
                                          host::AdCallBack(*this, "_CashBundle01Back"));
}
void MainMenuManager::_CashBundle01Back() {
  engine().log().write("购买10000");
  creditReward(keys::Cash, 10000);
  shell::playButtonSound();
}

void MainMenuManager::_CashBundle02() {
  host::AndroidTool::single().CallAdEvent(AndroidToolEnum::AddCoins,
                                          host::AdCallBack(*this, "_CashBundle02Back"));
}
void MainMenuManager::_CashBundle02Back() {
  engine().log().write("购买15000");
  shell::playButtonSound();
  creditReward(keys::Cash, 15000);
}

void MainMenuManager::_CashBundle03() {
  host::AndroidTool::single().CallAdEvent(AndroidToolEnum::AddCoins,
                                          host::AdCallBack(*this, "_CashBundle03Back"));
}
void MainMenuManager::_CashBundle03Back() {
  engine().log().write("购买20000");
  shell::playButtonSound();
  creditReward(keys::Cash, 20000);
}

void MainMenuManager::_GoldBundle01() {
  host::AndroidTool::single().CallAdEvent(AndroidToolEnum::AddJinTiao,
                                          host::AdCallBack(*this, "_GoldBundle01Back"));
}
void MainMenuManager::_GoldBundle01Back() {
  shell::playButtonSound();
  creditReward(keys::Gold, 200);
}

void MainMenuManager::_GoldBundle02() {
  host::AndroidTool::single().CallAdEvent(AndroidToolEnum::AddJinTiao,
                                          host::AdCallBack(*this, "_GoldBundle02Back"));
}
void MainMenuManager::_GoldBundle02Back() {
  shell::playButtonSound();
  creditReward(keys::Gold, 300);
}

void MainMenuManager::_GoldBundle03() {
  host::AndroidTool::single().CallAdEvent(AndroidToolEnum::AddJinTiao,
                                          host::AdCallBack(*this, "_GoldBundle03Back"));
}
void MainMenuManager::_GoldBundle03Back() {
  shell::playButtonSound();
  creditReward(keys::Gold, 500);
}

// Here the gold goes before the energy, and the purchase leaves for the main menu, which closes
// every shop. The interstitial is asked for first and not waited for.
void MainMenuManager::_BuyEnergyButton() {
  host::AndroidTool::single().Ad2Func();
  eng::PrefStore& prefs = engine().prefs();
  const int gold = prefs.getInt(keys::Gold);
  if (gold < kEnergyPriceInGold) {
    _GoldShopButton();  // over the energy shop, which stays open beneath
    return;
  }
  shell::playBonusSound();
  prefs.setInt(keys::Gold, gold - kEnergyPriceInGold);
  profile::addToBalance(prefs, keys::Energy, kEnergyPerPurchase);
  UpdateText();
  _BackToMainMenu();
}

void MainMenuManager::CashActcall() {
  engine().log().write("看视频得现金");
  shell::playButtonSound();
}

void MainMenuManager::FreeEnergyActcall() {
  shell::playButtonSound();
}

}  // namespace menu
