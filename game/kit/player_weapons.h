#pragma once
// The player's weapon inventory. The list holds the ten catalogue weapons at the positions of
// their numbers and the grenade after them. Position 0 is the weapon to fall back on when the
// first weapon is not carried: the kit fills it with the carried primary weapon at start, so the
// player always starts with a gun. At start the profile's loadout marks the two carried weapons
// and picks the one drawn first; the weapon in hand is the only active one.
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/kit/weapon.h"

namespace kit {

class PlayerWeapons : public eng::Behaviour<PlayerWeapons> {
 public:
  static constexpr std::string_view kTypeName = "PlayerWeapons";
  static void describe(eng::TypeBuilder<PlayerWeapons>& t);

  static constexpr int kGrenadePosition = 11;

  int primaryWeapon = 0;    // from the profile
  int secondaryWeapon = 0;  // from the profile
  int firstWeapon = 1;      // drawn at start; the scene's value holds on level 5 without a trial
  int currentWeapon = 0;    // position of the weapon in hand
  std::vector<eng::ComponentRef<Weapon>> weapons;  // by weapon number, then the grenade
  bool zoomed = false;                             // aiming through the scope of the weapon in hand
  bool aiming = false;  // aiming down the sights of an assault weapon in hand

  // Either way the weapon's zoomed spread applies.
  bool aimed() const { return zoomed || aiming; }

  Weapon* weapon(int position) const;
  Weapon* inHand() const { return weapon(currentWeapon); }
  Weapon* grenade() const { return weapon(kGrenadePosition); }
  // 1 to 10, or 0 with the grenade (or nothing) in hand.
  int weaponInHand() const;
  // Puts the weapon at that position in hand if the player carries it; the others are put away.
  // A scoped rifle is unzoomed, and its scope overlay taken down, before it goes.
  bool draw(int position);

  void onStart() override;

 private:
  void hold(Weapon& chosen, int position);
  // Where the weapon sits in the list past position 0, which only repeats one of them.
  int ownPosition(const Weapon& w) const;
};

// The weapon numbers whose weapons have a scope and drive the scope overlay.
inline bool isScopedNumber(int number) {
  return number >= 6 && number <= 10;
}

// The loadout as the profile gives it, for a scene whose first weapon is configuredFirst.
struct Loadout {
  int primaryWeapon = 0;
  int secondaryWeapon = 0;
  int firstWeapon = 0;
};
Loadout readLoadout(const eng::PrefStore& prefs, int configuredFirst);

}  // namespace kit
