#include "game/kit/player_weapons.h"

#include "game/profile/keys.h"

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
      .field("zoomed", &PlayerWeapons::zoomed);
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
  hold(*chosen, position);
  return true;
}

void PlayerWeapons::hold(Weapon& chosen, int position) {
  for (const auto& ref : weapons)
    if (Weapon* w = ref.get(); w && w != &chosen) w->object().setActive(false);
  currentWeapon = position;
  zoomed = false;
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
  // Without the first weapon the player holds whatever sits at position 0, carried or not.
  if (!draw(firstWeapon))
    if (Weapon* fallback = weapon(0)) hold(*fallback, 0);
}

}  // namespace kit
