#include "game/menu/spending.h"

#include "game/menu/main_menu_manager.h"
#include "game/profile/balance.h"
#include "game/profile/keys.h"

namespace menu {

namespace {

void openShopFor(MainMenuManager& menu, std::string_view balanceKey) {
  if (balanceKey == profile::keys::Cash) menu._CashShopButton();
  if (balanceKey == profile::keys::Gold) menu._GoldShopButton();
  if (balanceKey == profile::keys::Energy) menu._EnergyShopButton();
}

}  // namespace

bool spend(eng::PrefStore& prefs, std::string_view balanceKey, int price,
           const std::function<void()>& writeGoods, Afford rule) {
  const int balance = prefs.getInt(balanceKey);
  const bool affordable = rule == Afford::AtLeastPrice ? balance >= price : balance > price;
  MainMenuManager* menu = MainMenuManager::Instance.get();
  if (!affordable) {
    if (menu) openShopFor(*menu, balanceKey);
    return false;
  }
  if (writeGoods) writeGoods();
  // From the balance as it stands now, so goods that touch the same balance are not undone.
  profile::addToBalance(prefs, balanceKey, -price);
  if (menu) menu->UpdateText();
  return true;
}

}  // namespace menu
