// The loan offers: on the first visit to level 2 the fully upgraded MK16, on the first visit to
// level 5 the fully upgraded DragonOv, each lent for one mission. The menu start after the
// mission puts the saved weapon back (the lent weapon keeps its upgrades); the mission's end
// offers the weapon for sale.
#include "game/campaign/mission_selection_manager.h"
#include "game/common/scene_refs.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_catalogue.h"
#include "game/shell/sound_effects.h"

namespace campaign {

namespace keys = profile::keys;

namespace {
// The trial states kept in the profile.
constexpr int kOfferShown = 1;
constexpr int kTrialAccepted = 2;
constexpr int kLentWeaponLevel = 5;  // the top of each upgrade
}  // namespace

struct MissionSelectionManager::WeaponTrial {
  int level;
  std::string_view stateKey;
  eng::ObjectRef MissionSelectionManager::*panel;
  std::string_view weapon;
  // The slot the lent weapon fills, and where its weapon is kept meanwhile.
  std::string_view slotNameKey;
  std::string_view slotNumberKey;
  std::string_view savedNameKey;
  std::string_view savedNumberKey;
};

const MissionSelectionManager::WeaponTrial MissionSelectionManager::kAssaultTrial{
    2,
    keys::AssaultPromotion,
    &MissionSelectionManager::assualtPromotionPanel,
    "MK16",
    keys::PrimaryEquippedWeapon,
    keys::PrimaryWeapon,
    keys::PreviousPrimaryEquippedWeapon,
    keys::PreviousPrimaryWeapon};

const MissionSelectionManager::WeaponTrial MissionSelectionManager::kSniperTrial{
    5,
    keys::SniperPromotion,
    &MissionSelectionManager::sniperPromotionPanel,
    "DragonOv",
    keys::SecondaryEquippedWeapon,
    keys::SecondaryWeapon,
    keys::PreviousSecondaryEquippedWeapon,
    keys::PreviousSecondaryWeapon};

eng::ObjectRef MissionSelectionManager::offerPanel(const WeaponTrial& trial) const {
  return this->*trial.panel;
}

// The offer counts as made the moment it shows, whatever the answer: it never comes back.
bool MissionSelectionManager::offerTrial(const WeaponTrial& trial) {
  eng::PrefStore& prefs = engine().prefs();
  if (prefs.getInt(keys::SelectedLevelIndex) != trial.level || prefs.getInt(trial.stateKey) != 0)
    return false;
  prefs.setInt(trial.stateKey, kOfferShown);
  hideWeaponDisplays();
  game::setShown(offerPanel(trial), true);
  return true;
}

// A loan, not a gift: no ownership is written and nothing is paid.
void MissionSelectionManager::lendWeapon(const WeaponTrial& trial) {
  eng::PrefStore& prefs = engine().prefs();
  prefs.setString(trial.savedNameKey, prefs.getString(trial.slotNameKey));
  prefs.setInt(trial.savedNumberKey, prefs.getInt(trial.slotNumberKey));
  const profile::WeaponEntry& weapon = *profile::findWeapon(trial.weapon);
  profile::equip(prefs, weapon);
  for (profile::UpgradeStat stat :
       {profile::UpgradeStat::Damage, profile::UpgradeStat::Bullets, profile::UpgradeStat::Range})
    prefs.setInt(profile::upgradeLevelKey(weapon.name, stat), kLentWeaponLevel);
  prefs.setInt(trial.stateKey, kTrialAccepted);
  game::setShown(offerPanel(trial), false);
}

// Acts only on the offer that is showing: without one there is nothing to accept, and lending
// again would save the lent weapon as the player's own.
void MissionSelectionManager::_FreeButton() {
  shell::playButtonSound();
  for (const WeaponTrial* trial : {&kAssaultTrial, &kSniperTrial}) {
    const eng::Object* panel = offerPanel(*trial).get();
    if (panel && panel->activeSelf()) {
      lendWeapon(*trial);
      refresh();
      return;
    }
  }
}

void MissionSelectionManager::_CloseButton() {
  shell::playButtonSound();
  eng::Object* assault = assualtPromotionPanel.get();
  if (assault && assault->activeSelf()) {
    assault->setActive(false);
  } else if (eng::Object* sniper = sniperPromotionPanel.get()) {
    sniper->setActive(false);
  }
  refresh();
}

}  // namespace campaign
