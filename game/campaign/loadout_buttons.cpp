// The loadout buttons: swapping the two slots and opening the upgrades for the weapon in a slot.
#include <string>

#include "game/campaign/mission_selection_manager.h"
#include "game/common/scene_refs.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace campaign {

namespace keys = profile::keys;

// Each slot keeps its weapon's name and number together, so the pairs move as a whole: after a
// swap the primary slot holds the sniper weapon and the mission draws it first.
void MissionSelectionManager::_SwitchButton() {
  shell::playButtonSound();
  eng::PrefStore& prefs = engine().prefs();
  const std::string primaryName = prefs.getString(keys::PrimaryEquippedWeapon);
  prefs.setString(keys::PrimaryEquippedWeapon, prefs.getString(keys::SecondaryEquippedWeapon));
  prefs.setString(keys::SecondaryEquippedWeapon, primaryName);
  const int primaryNumber = prefs.getInt(keys::PrimaryWeapon);
  prefs.setInt(keys::PrimaryWeapon, prefs.getInt(keys::SecondaryWeapon));
  prefs.setInt(keys::SecondaryWeapon, primaryNumber);

  isSwitched = !isSwitched;
  game::setText(selectedWeaponText, isSwitched ? "Secondary" : "Primary");
  InitWeapons();
}

// The upgrade panel reads which weapon to show when it opens.
void MissionSelectionManager::openUpgradesFor(std::string_view slotKey) {
  eng::PrefStore& prefs = engine().prefs();
  prefs.setString(keys::SelectedWeaponForUpgrade, prefs.getString(slotKey));
  ShowPanel(weaponUpgradePanel);
}

void MissionSelectionManager::_UpgradePrimaryWeaponButton() {
  shell::playButtonSound();
  openUpgradesFor(keys::PrimaryEquippedWeapon);
}

// This one is silent, as the game has always had it.
void MissionSelectionManager::_UpgradeSecondaryWeaponButton() {
  openUpgradesFor(keys::SecondaryEquippedWeapon);
}

}  // namespace campaign
