// Grenades for cash and health kits for gold, one at a time; a player who is short is sent to
// the matching currency shop instead.
#include "game/campaign/mission_selection_manager.h"
#include "game/menu/spending.h"
#include "game/profile/balance.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace campaign {

namespace keys = profile::keys;

void MissionSelectionManager::buySupply(std::string_view supplyKey, std::string_view balanceKey,
                                        int price) {
  shell::playButtonSound();
  eng::PrefStore& prefs = engine().prefs();
  const bool bought =
      menu::spend(prefs, balanceKey, price, [&] { profile::addToBalance(prefs, supplyKey, 1); });
  if (bought) UpdateText();
}

void MissionSelectionManager::_BuyGrenadeButton() {
  buySupply(keys::Grenade, keys::Cash, kGrenadePriceInCash);
}

void MissionSelectionManager::_BuyHealthKitButton() {
  buySupply(keys::HealthKit, keys::Gold, kHealthKitPriceInGold);
}

}  // namespace campaign
