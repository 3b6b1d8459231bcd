#include "game/kit/player_weapons.h"

#include "game/kit/game_calls.h"
#include "game/profile/keys.h"
#include "game/sound/clip_names.h"
#include "game/sound/world_sounds.h"

namespace kit {

namespace {
constexpr int kTrialLevel = 5;     // the level that lends "DragonOv" for a trial
constexpr int kTrialAccepted = 2;  // "SNIPERPROMOTION" once the player took the trial
}  // namespace

Loadout readLoadout(const eng::PrefStore& prefs, int configuredFirst) {
  Loadout loadout;
  loadout.primaryWeapon = prefs.getInt(profile::keys::PrimaryWeapon);
  loadout.secondaryWeapon = prefs.getInt(profile::keys::SecondaryWeapon);
  loadout.firstWeapon = configuredFirst;
  if (prefs.getInt(profile::keys::SelectedLevelIndex) != kTrialLevel)
    loadout.firstWeapon = loadout.primaryWeapon;
  else if (prefs.getInt(profile::keys::SniperPromotion) == kTrialAccepted)
    loadout.firstWeapon = loadout.secondaryWeapon;  // the trial opens with the lent sniper rifle
  return loadout;
}

void PlayerWeapons::describe(eng::TypeBuilder<PlayerWeapons>& t) {
  t.field("primaryWeapon", &PlayerWeapons::primaryWeapon)
      .field("secondaryWeapon", &PlayerWeapons::secondaryWeapon)
      .field("firstWeapon", &PlayerWeapons::firstWeapon)
      .field("currentWeapon", &PlayerWeapons::currentWeapon)
      .field("weapons", &PlayerWeapons::weapons)
      .field("zoomed", &PlayerWeapons::zoomed)
      .field("aiming", &PlayerWeapons::aiming);
  t.property("weaponInHand", &PlayerWeapons::weaponInHand);
}

Weapon* PlayerWeapons::weapon(int position) const {
  if (position < 0 || position >= static_cast<int>(weapons.size())) return nullptr;
  return weapons[position].get();
}

int PlayerWeapons::weaponInHand() const {
  Weapon* hand = inHand();
  return hand && currentWeapon >= 1 && currentWeapon <= 10 ? currentWeapon : 0;
}

bool PlayerWeapons::draw(int position) {
  Weapon* chosen = weapon(position);
  if (!chosen || !chosen->haveWeapon) return false;
  // Changing weapons is heard; taking up the first one as the mission starts is not.
  Weapon* before = inHand();
  bool changing = before && before != chosen && before->object().activeSelf();
  hold(*chosen, ownPosition(*chosen));
  if (changing) sound::playOn(object(), std::string(sound::clips::kWeaponSwitch));
  return true;
}

int PlayerWeapons::ownPosition(const Weapon& w) const {
  for (int position = 1; position < static_cast<int>(weapons.size()); ++position)
    if (weapons[position].get() == &w) return position;
  return 0;
}

void PlayerWeapons::hold(Weapon& chosen, int position) {
  // The overlay follows the zoom of the weapon in hand, so a rifle put away zoomed takes it down.
  if (inHand() != &chosen && isScopedNumber(weaponInHand())) calls::scopeShown(false);
  for (const auto& ref : weapons)
    if (Weapon* w = ref.get(); w && w != &chosen) w->object().setActive(false);
  currentWeapon = position;
  zoomed = aiming = false;
  chosen.object().setActive(true);
}

void PlayerWeapons::onStart() {
  Loadout loadout = readLoadout(engine().prefs(), firstWeapon);
  primaryWeapon = loadout.primaryWeapon;
  secondaryWeapon = loadout.secondaryWeapon;
  firstWeapon = loadout.firstWeapon;
  for (int n = 1; n <= 10; ++n)
    if (n == primaryWeapon || n == secondaryWeapon)
      if (Weapon* w = weapon(n)) w->haveWeapon = true;
  // Without the first weapon (level 5's scene choice, say) the player draws position 0.
  if (Weapon* primary = primaryWeapon >= 1 && primaryWeapon <= 10 ? weapon(primaryWeapon) : nullptr)
    weapons[0] = primary->ref();
  if (!draw(firstWeapon)) draw(0);
}

}  // namespace kit
