#include "game/profile/profile.h"

#include <string_view>

#include "game/profile/balance.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_catalogue.h"

namespace profile {

namespace {

constexpr int kMegaPackLaunch = 11;

// The mega pack's weapons. Only a stored 0 (what a never-bought weapon reads) keeps it on offer.
bool megaPackStillOnOffer(const eng::PrefStore& prefs) {
  return prefs.getInt("MK16") == 0 || prefs.getInt("DragonOv") == 0;
}

struct Slot {
  std::string_view nameKey;
  std::string_view numberKey;
};

constexpr Slot kPrimary{keys::PrimaryEquippedWeapon, keys::PrimaryWeapon};
constexpr Slot kSecondary{keys::SecondaryEquippedWeapon, keys::SecondaryWeapon};

// What one weapon trial lent and where it kept the player's own weapon meanwhile.
struct Loan {
  std::string_view lentWeapon;
  Slot lentTo;
  Slot otherSlot;
  Slot saved;
};

constexpr Loan kLoans[] = {
    {"MK16",
     kPrimary,
     kSecondary,
     {keys::PreviousPrimaryEquippedWeapon, keys::PreviousPrimaryWeapon}},
    {"DragonOv",
     kSecondary,
     kPrimary,
     {keys::PreviousSecondaryEquippedWeapon, keys::PreviousSecondaryWeapon}},
};

bool holds(const eng::PrefStore& prefs, Slot slot, const WeaponEntry& weapon) {
  return prefs.getString(slot.nameKey) == weapon.name ||
         prefs.getInt(slot.numberKey) == weapon.number;
}

// The briefing's swap may have moved the lent weapon to the other slot since the loan; the
// player's own weapon goes back wherever the lent one now is, so no lent weapon stays equipped.
Slot slotHoldingLoan(const eng::PrefStore& prefs, const Loan& loan) {
  const WeaponEntry& lent = *findWeapon(loan.lentWeapon);
  const bool moved = holds(prefs, loan.otherSlot, lent) && !holds(prefs, loan.lentTo, lent);
  return moved ? loan.otherSlot : loan.lentTo;
}

void restoreString(eng::PrefStore& prefs, std::string_view saved, std::string_view target) {
  // Without this return an absent saved key would overwrite the equipped weapon with a default
  // value.
  if (!prefs.has(saved)) return;
  prefs.setString(target, prefs.getString(saved));
  prefs.remove(saved);
}

void restoreInt(eng::PrefStore& prefs, std::string_view saved, std::string_view target) {
  if (!prefs.has(saved)) return;
  prefs.setInt(target, prefs.getInt(saved));
  prefs.remove(saved);
}

}  // namespace

bool countLaunch(eng::PrefStore& prefs) {
  // A counter left at the top by a long life (or an edited profile) stays there.
  const int count = saturatingAdd(prefs.getInt(keys::Count), 1);
  prefs.setInt(keys::Count, count);
  if (count != kMegaPackLaunch || !megaPackStillOnOffer(prefs)) return false;
  prefs.setInt(keys::Count, 0);
  return true;
}

bool seedIfFirstRun(eng::PrefStore& prefs) {
  if (prefs.getInt(keys::FirstTime) != 0) return false;

  // Any nonzero value here marks the profile as seeded, so later calls return before touching
  // settings, loadout or levels.
  prefs.setInt(keys::FirstTime, 1);
  prefs.setInt(keys::Music, 1);
  prefs.setInt(keys::Sound, 1);

  prefs.setString(keys::PrimaryEquippedWeapon, "MP5");
  prefs.setString(keys::SecondaryEquippedWeapon, "AS50");
  // These are the catalogue numbers of "MP5" and "AS50" and must change together with the two
  // names above.
  prefs.setInt(keys::PrimaryWeapon, 1);
  prefs.setInt(keys::SecondaryWeapon, 6);

  // Unowned weapons are seeded too, so a weapon bought later already has levels that the stat
  // lookups accept; they return nothing for level 0.
  for (const WeaponEntry& weapon : allWeapons()) {
    const bool sniper = weapon.weaponClass == WeaponClass::Sniper;
    prefs.setInt(upgradeLevelKey(weapon.name, UpgradeStat::Damage), 1);
    prefs.setInt(upgradeLevelKey(weapon.name, UpgradeStat::Burst), sniper ? 1 : 0);
    prefs.setInt(upgradeLevelKey(weapon.name, UpgradeStat::Bullets), 1);
    prefs.setInt(upgradeLevelKey(weapon.name, UpgradeStat::Range), 1);
  }

  // The guard is read with its default spelled out: an unset guard means the reset is still due.
  if (prefs.getInt(keys::IsOne, 0) == 0) {
    prefs.setInt(keys::Energy, 0);
    prefs.setInt(keys::Cash, 0);
    prefs.setInt(keys::IsOne, 1);
  }
  return true;
}

void grantFirstTimeReward(eng::PrefStore& prefs) {
  prefs.setInt(keys::Cash, 200);
  prefs.setInt(keys::Gold, 20);
  prefs.setInt(keys::Grenade, 5);
  prefs.setInt(keys::HealthKit, 5);
  prefs.setInt(keys::Energy, 80);
}

void restoreLoadout(eng::PrefStore& prefs) {
  for (const Loan& loan : kLoans) {
    const Slot target = slotHoldingLoan(prefs, loan);
    restoreString(prefs, loan.saved.nameKey, target.nameKey);
    restoreInt(prefs, loan.saved.numberKey, target.numberKey);
  }
}

}  // namespace profile
