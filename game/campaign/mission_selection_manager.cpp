// Activation, the panel switch and the briefing's displays: mission number, objectives, the
// weapons in both slots and the supply counts.
#include "game/campaign/mission_selection_manager.h"

#include <optional>
#include <string>
#include <utility>

#include "game/campaign/briefing_objectives.h"
#include "game/common/panel_switch.h"
#include "game/common/scene_refs.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_catalogue.h"
#include "game/shell/sound_effects.h"

namespace campaign {

namespace keys = profile::keys;

namespace {

// Shows the display of the named weapon; a name outside the catalogue shows none.
void showWeapon(const std::vector<eng::ObjectRef>& displays, std::string_view name) {
  game::hideAll(displays);
  const profile::WeaponEntry* weapon = profile::findWeapon(name);
  if (!weapon || weapon->catalogueIndex >= static_cast<int>(displays.size())) return;
  game::setShown(displays[weapon->catalogueIndex], true);
}

}  // namespace

void MissionSelectionManager::describe(eng::TypeBuilder<MissionSelectionManager>& t) {
  using M = MissionSelectionManager;
  t.field("levelSelectionPanel", &M::levelSelectionPanel)
      .field("missionSelectionPanel", &M::missionSelectionPanel)
      .field("weaponShopPanel", &M::weaponShopPanel)
      .field("weaponUpgradePanel", &M::weaponUpgradePanel)
      .field("loadingPanel", &M::loadingPanel)
      .field("assualtPromotionPanel", &M::assualtPromotionPanel)
      .field("sniperPromotionPanel", &M::sniperPromotionPanel)
      .field("missionNumberText", &M::missionNumberText)
      .field("firstObjectiveText", &M::firstObjectiveText)
      .field("secondObjectiveText", &M::secondObjectiveText)
      .field("thirdObjectiveText", &M::thirdObjectiveText)
      .field("selectedWeaponText", &M::selectedWeaponText)
      .field("energyAnim", &M::energyAnim)
      .field("grenadeAmountText", &M::grenadeAmountText)
      .field("healthKitAmountText", &M::healthKitAmountText)
      .field("primaryWeapons", &M::primaryWeapons)
      .field("secondaryWeapons", &M::secondaryWeapons)
      .field("isSwitched", &M::isSwitched);
  t.handler("InitMissions", &M::InitMissions)
      .handler("InitWeapons", &M::InitWeapons)
      .handler("UpdateText", &M::UpdateText)
      .handler("_StartButton", &M::_StartButton)
      .handler("_SwitchButton", &M::_SwitchButton)
      .handler("_UpgradePrimaryWeaponButton", &M::_UpgradePrimaryWeaponButton)
      .handler("_UpgradeSecondaryWeaponButton", &M::_UpgradeSecondaryWeaponButton)
      .handler("_BuyGrenadeButton", &M::_BuyGrenadeButton)
      .handler("_BuyHealthKitButton", &M::_BuyHealthKitButton)
      .handler("WeaponActcall", &M::WeaponActcall)
      .handler("_WeaponShopButton", &M::_WeaponShopButton)
      .handler("_BackToLevelSelection", &M::_BackToLevelSelection)
      .handler("_FreeButton", &M::_FreeButton)
      .handler("_CloseButton", &M::_CloseButton);
}

// Also runs when a currency shop over the briefing closes, so a purchase there shows at once.
// A level's loan offer comes first, once per profile, and then stands in for the briefing.
void MissionSelectionManager::onEnable() {
  if (offerTrial(kAssaultTrial) || offerTrial(kSniperTrial)) return;
  refresh();
}

void MissionSelectionManager::onDisable() {
  hideWeaponDisplays();
  // Leaving the panel stops the start sequence; put its animation away with it, so a later
  // visit neither shows it nor refuses a new start.
  if (energyAnimRunning_ && !object().activeInHierarchy()) {
    energyAnimRunning_ = false;
    game::setShown(energyAnim, false);
  }
}

void MissionSelectionManager::refresh() {
  InitMissions();
  InitWeapons();
  UpdateText();
}

void MissionSelectionManager::hideWeaponDisplays() {
  game::hideAll(primaryWeapons);
  game::hideAll(secondaryWeapons);
}

// A level outside the campaign shows its number and the first objective only; the other two
// labels keep what they showed before.
void MissionSelectionManager::InitMissions() {
  const int level = engine().prefs().getInt(keys::SelectedLevelIndex);
  game::setText(missionNumberText, "任务 " + std::to_string(level));
  game::setText(firstObjectiveText, std::string(kBriefingMainObjective));
  if (std::optional<BriefingObjectives> objectives = briefingObjectives(level)) {
    game::setText(secondObjectiveText, std::move(objectives->second));
    game::setText(thirdObjectiveText, std::move(objectives->third));
  }
}

void MissionSelectionManager::InitWeapons() {
  const eng::PrefStore& prefs = engine().prefs();
  showWeapon(primaryWeapons, prefs.getString(keys::PrimaryEquippedWeapon));
  showWeapon(secondaryWeapons, prefs.getString(keys::SecondaryEquippedWeapon));
}

void MissionSelectionManager::UpdateText() {
  const eng::PrefStore& prefs = engine().prefs();
  game::setText(grenadeAmountText, std::to_string(prefs.getInt(keys::Grenade)));
  game::setText(healthKitAmountText, std::to_string(prefs.getInt(keys::HealthKit)));
}

// While the energy animation of a paid start runs, the briefing stays: leaving would stop the
// start after the energy was taken.
void MissionSelectionManager::ShowPanel(eng::ObjectRef panel) {
  if (energyAnimRunning_) return;
  game::switchPanel({levelSelectionPanel, missionSelectionPanel, weaponShopPanel,
                     weaponUpgradePanel, loadingPanel},
                    panel);
}

void MissionSelectionManager::WeaponActcall() {
  shell::playButtonSound();
  ShowPanel(weaponShopPanel);
}

// The weapon shop button reaches the shop through WeaponActcall; this binding does nothing.
void MissionSelectionManager::_WeaponShopButton() {}

void MissionSelectionManager::_BackToLevelSelection() {
  shell::playButtonSound();
  ShowPanel(levelSelectionPanel);
}

}  // namespace campaign
