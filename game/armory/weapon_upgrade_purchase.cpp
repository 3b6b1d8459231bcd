// Buying the next step of the selected stat, and the effect that marks a purchase.
#include <string>

#include "game/armory/upgrade_prices.h"
#include "game/armory/weapon_upgrade_manager.h"
#include "game/common/scene_refs.h"
#include "game/menu/spending.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace armory {

namespace keys = profile::keys;
using profile::Currency;
using profile::UpgradeStat;
using profile::WeaponEntry;

namespace {

constexpr double kBurstParticleSeconds = 0.28;

}  // namespace

// A player who is short is sent to the currency shop, which switches this controller off at once;
// the panel is then left alone and redraws itself when the shop closes. Gold steps take more
// than their price.
void WeaponUpgradeManager::_UpgradeButton() {
  eng::PrefStore& prefs = engine().prefs();
  const WeaponEntry* weapon = profile::findWeapon(prefs.getString(keys::SelectedWeaponForUpgrade));
  const std::optional<UpgradeStat> stat = selectedStat();
  if (weapon && stat) {
    const std::string levelKey = profile::upgradeLevelKey(weapon->name, *stat);
    const int level = prefs.getInt(levelKey);
    const UpgradeStep step = nextStep(*weapon, *stat, level);
    if (step.state == StepState::OnSale) {
      const bool gold = step.currency == Currency::Gold;
      menu::spend(
          prefs, gold ? keys::Gold : keys::Cash, step.price,
          [&] {
            shell::playPowerUpSound();
            startSequence(ShowBurstParticle());
            prefs.setInt(levelKey, level + 1);
          },
          gold ? menu::Afford::MoreThanPrice : menu::Afford::AtLeastPrice);
    }
  }
  if (!isShopButtonPressed) {
    InitWeapons();
    UpdateText();
  }
}

// Quick purchases run their effects side by side; the first to end hides it.
eng::Sequence WeaponUpgradeManager::ShowBurstParticle() {
  game::setShown(burstParticleEffect, true);
  co_await eng::WaitSeconds{kBurstParticleSeconds};
  game::setShown(burstParticleEffect, false);
}

}  // namespace armory
