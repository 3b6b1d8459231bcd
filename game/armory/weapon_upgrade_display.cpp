// Drawing the panel from the profile: the weapon's picture and name, the four level bars, and the
// price of the selected stat's next step.
#include <cmath>
#include <string>

#include "game/armory/upgrade_prices.h"
#include "game/armory/weapon_upgrade_manager.h"
#include "game/common/scene_refs.h"
#include "game/profile/keys.h"

namespace armory {

namespace keys = profile::keys;
using profile::UpgradeStat;
using profile::WeaponEntry;

namespace {

// The bar is full at the stat's top level; its "Text" child shows the level it draws, which a
// stored level out of range does not exceed.
void drawLevelBar(eng::Image* bar, UpgradeStat stat, int level) {
  if (!bar) return;
  const int top = maxLevel(stat);
  bar->setFillAmount(static_cast<float>(level) / static_cast<float>(top));
  if (eng::Object* label = bar->object().child("Text"))
    if (eng::Text* text = label->get<eng::Text>())
      text->text = std::to_string(std::lround(bar->fillAmount() * static_cast<float>(top))) + "/" +
                   std::to_string(top);
}

}  // namespace

// The levels are read under keys built from the stored name even when it names no weapon, so a
// panel opened without a choice shows empty bars.
void WeaponUpgradeManager::InitWeapons() {
  const eng::PrefStore& prefs = engine().prefs();
  const std::string name = prefs.getString(keys::SelectedWeaponForUpgrade);
  if (const WeaponEntry* weapon = profile::findWeapon(name)) {
    HideAllWeapons();
    game::setShown(weapons, weapon->catalogueIndex, true);
  }
  game::setText(weaponNameText, name);

  const auto level = [&](UpgradeStat stat) {
    return prefs.getInt(profile::upgradeLevelKey(name, stat));
  };
  drawLevelBar(damageFillBar.get(), UpgradeStat::Damage, level(UpgradeStat::Damage));
  drawLevelBar(bulletFillBar.get(), UpgradeStat::Bullets, level(UpgradeStat::Bullets));
  drawLevelBar(rangeFillBar.get(), UpgradeStat::Range, level(UpgradeStat::Range));
  drawLevelBar(burstFillBar.get(), UpgradeStat::Burst, level(UpgradeStat::Burst));
}

void WeaponUpgradeManager::UpdateText() {
  game::setShown(upgradeButton, true);
  game::setShown(upgradedButton, false);

  const eng::PrefStore& prefs = engine().prefs();
  const WeaponEntry* weapon = profile::findWeapon(prefs.getString(keys::SelectedWeaponForUpgrade));
  const std::optional<UpgradeStat> stat = selectedStat();
  if (!weapon || !stat) return;

  const int level = prefs.getInt(profile::upgradeLevelKey(weapon->name, *stat));
  const UpgradeStep step = nextStep(*weapon, *stat, level);
  switch (step.state) {
    case StepState::OnSale: {
      const bool gold = step.currency == profile::Currency::Gold;
      game::setShown(goldImage, gold);
      game::setShown(cashImage, !gold);
      game::setText(priceText, std::to_string(step.price));
      break;
    }
    case StepState::AtMaximum:
      // The price and its icon keep whatever they showed before.
      game::setShown(upgradeButton, false);
      game::setShown(upgradedButton, true);
      break;
    case StepState::OutOfRange:
      break;
  }
}

}  // namespace armory
