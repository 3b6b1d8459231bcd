/*
 * Checks what a start of the game does to the stored profile: counting launches towards an offer,
 * seeding the starting values, putting back a loadout saved during a weapon trial, and granting
 * the first reward. Each test builds its own in-memory store, calls the profile functions on it
 * and reads the keys back. Where the order of writes or their absence matters, the store is a
 * RecordingStore, and its log is cleared after setup so that only the step under test is compared.
 * Keys are spelled out as literals, so a changed key string fails here and not in a player's
 * profile.
 */
#include "game/profile/profile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/recording_store.h"

namespace {

using profile_test::RecordingStore;

// Runs the launch counter `starts` times and returns the starts (1-based) that showed the offer.
std::vector<int> offersOver(eng::PrefStore& store, int starts) {
  std::vector<int> offers;
  for (int start = 1; start <= starts; ++start) {
    // The count lives in the store, so a second call goes on from where the first stopped, while
    // the start numbers returned begin at 1 again.
    if (profile::countLaunch(store)) offers.push_back(start);
  }
  return offers;
}

// The offer comes on the start that brings COUNT to 11, and that same start sets it back to 0. One
// missing weapon is enough, whichever it is.
TEST(LaunchCounter, MegaPackOfferEveryElevenStartsWhileAWeaponIsUnowned) {
  struct Case {
    const char* name;
    std::optional<int> mk16;  // nullopt: never bought, key absent
    std::optional<int> dragonOv;
  };
  // The last case stores DragonOv as 0, which must count as unowned just like an absent key.
  for (const Case& c : std::vector<Case>{{"neither owned", std::nullopt, std::nullopt},
                                         {"MK16 unowned", std::nullopt, 1},
                                         {"DragonOv unowned", 1, std::nullopt},
                                         {"DragonOv stored 0", 1, 0}}) {
    auto store = eng::PrefStore::inMemory();
    if (c.mk16) store->setInt("MK16", *c.mk16);
    if (c.dragonOv) store->setInt("DragonOv", *c.dragonOv);

    EXPECT_EQ(offersOver(*store, 10), std::vector<int>{}) << c.name;
    EXPECT_EQ(store->getInt("COUNT"), 10) << c.name;
    // This is the eleventh start: ten were counted above without an offer.
    EXPECT_TRUE(profile::countLaunch(*store)) << c.name;
    EXPECT_EQ(store->getInt("COUNT"), 0) << c.name;
    // The counter starts over, so the next offer is eleven starts later.
    EXPECT_EQ(offersOver(*store, 22), (std::vector<int>{11, 22})) << c.name;
  }
}

// With both weapons owned, the eleventh start neither offers nor resets, so COUNT runs past 11 and
// keeps growing.
TEST(LaunchCounter, BothWeaponsOwnedCountsOnWithoutOffer) {
  auto store = eng::PrefStore::inMemory();
  store->setInt("MK16", 1);
  store->setInt("DragonOv", 1);
  EXPECT_EQ(offersOver(*store, 11), std::vector<int>{});
  EXPECT_EQ(store->getInt("COUNT"), 11);
  EXPECT_FALSE(profile::countLaunch(*store));
  EXPECT_EQ(store->getInt("COUNT"), 12);
  // Buying the last weapon late does not matter either: past 11 the count never matches again.
  EXPECT_EQ(offersOver(*store, 30), std::vector<int>{});
}

// COUNT starts at the largest 32-bit signed value, where adding one would overflow. The counter
// must hold there, since a wrapped negative count would climb back to 11 in time.
TEST(LaunchCounter, StaysAtTheTopInsteadOfWrapping) {
  auto store = eng::PrefStore::inMemory();
  store->setInt("MK16", 1);
  store->setInt("DragonOv", 1);
  store->setInt("COUNT", 2147483647);
  EXPECT_FALSE(profile::countLaunch(*store));
  EXPECT_EQ(store->getInt("COUNT"), 2147483647);
}

// Ownership is looked up on the eleventh start itself, not remembered from the earlier ones. No
// offer also means no reset, so COUNT stays at 11.
TEST(LaunchCounter, WeaponBoughtBeforeTheEleventhStartSuppressesTheOffer) {
  auto store = eng::PrefStore::inMemory();
  offersOver(*store, 10);
  store->setInt("MK16", 1);
  store->setInt("DragonOv", 1);
  EXPECT_FALSE(profile::countLaunch(*store));
  EXPECT_EQ(store->getInt("COUNT"), 11);
}

// The four writes seeding makes for one weapon, in the order it makes them.
std::vector<std::string> seededLevels(const std::string& name, int burst) {
  // For AS50 with burst 1 this gives AS50DAMAGELEVEL=1, AS50BURSTLEVEL=1, AS50BULLETSLEVEL=1 and
  // AS50RANGELEVEL=1, in the log format of RecordingStore.
  return {name + "DAMAGELEVEL=1", name + "BURSTLEVEL=" + std::to_string(burst),
          name + "BULLETSLEVEL=1", name + "RANGELEVEL=1"};
}

// Compares the whole log, so an extra write, a missing one, a delete or a changed order all fail.
// The list comes to 50 entries: 7 general ones, 4 for each of 10 weapons, and 3 at the end.
TEST(FirstRunSeeding, EmptyStoreGetsTheStartingProfileInOrder) {
  RecordingStore store;
  ASSERT_TRUE(profile::seedIfFirstRun(store));

  std::vector<std::string> expected = {
      "FIRSTTIME=1",
      "MUSIC=1",
      "SOUND=1",
      "PRIMARYEQUIPPEDWEAPON='MP5'",
      "SECONDARYEQUIPPEDWEAPON='AS50'",
      "PRIMARYWEAPON=1",
      "SECONDARYWEAPON=6",
  };
  // These five weapons start at burst level 0 and the next five at 1; that is the only difference
  // between the two groups.
  for (const char* name : {"MP5", "AK47", "M4", "C46", "MK16"}) {
    for (std::string& w : seededLevels(name, 0)) expected.push_back(std::move(w));
  }
  for (const char* name : {"AS50", "S32A", "KSR29", "DragonOv", "MSR"}) {
    for (std::string& w : seededLevels(name, 1)) expected.push_back(std::move(w));
  }
  for (const char* w : {"ENERGY=0", "CASH=0", "IsOne=1"}) expected.push_back(w);
  // No ownership, level, daily or spin keys: those belong to the screens that use them.
  EXPECT_EQ(store.writes, expected);
}

// FIRSTTIME alone marks a profile as seeded. Once it is set, seeding returns false and must not
// write anything, not even a value equal to the stored one.
TEST(FirstRunSeeding, SeededProfileIsLeftAlone) {
  RecordingStore store;
  store.setInt("FIRSTTIME", 1);
  store.writes.clear();
  EXPECT_FALSE(profile::seedIfFirstRun(store));
  EXPECT_EQ(store.writes, std::vector<std::string>{});
}

TEST(FirstRunSeeding, BalancesSurviveWhenTheResetWasAlreadyDone) {
  // The one-time reset already happened once: seeding again must not wipe the balances.
  auto store = eng::PrefStore::inMemory();
  // IsOne is set while FIRSTTIME is absent, so seeding does run and returns true, but it skips
  // zeroing CASH and ENERGY. On an empty store the same call writes both as 0 and then sets IsOne.
  store->setInt("IsOne", 1);
  store->setInt("CASH", 350);
  store->setInt("ENERGY", 40);
  EXPECT_TRUE(profile::seedIfFirstRun(*store));
  EXPECT_EQ(store->getInt("CASH"), 350);
  EXPECT_EQ(store->getInt("ENERGY"), 40);
  EXPECT_EQ(store->getInt("IsOne"), 1);
  EXPECT_EQ(store->getInt("FIRSTTIME"), 1);
}

// Walks through a first start in order: count, seed, restore the loadout, then collect the reward.
// Seeding zeroes CASH and ENERGY, so a reward granted before it would be lost in part.
TEST(FirstMenuStart, EmptyStoreCountsSeedsAndThenCollectsTheStartingBalances) {
  auto store = eng::PrefStore::inMemory();
  EXPECT_FALSE(profile::countLaunch(*store));
  EXPECT_EQ(store->getInt("COUNT"), 1);
  EXPECT_TRUE(profile::seedIfFirstRun(*store));
  profile::restoreLoadout(*store);
  EXPECT_EQ(store->getInt("CASH"), 0);
  // Seeding does not write GOLD, so this 0 is what reading an absent key gives.
  EXPECT_EQ(store->getInt("GOLD"), 0);
  EXPECT_EQ(store->getInt("ENERGY"), 0);
  // No saved loadout exists yet, so the restore must leave the seeded weapons equipped.
  EXPECT_EQ(store->getString("PRIMARYEQUIPPEDWEAPON"), "MP5");
  EXPECT_EQ(store->getString("SECONDARYEQUIPPEDWEAPON"), "AS50");

  profile::grantFirstTimeReward(*store);
  EXPECT_EQ(store->getInt("CASH"), 200);
  EXPECT_EQ(store->getInt("GOLD"), 20);
  EXPECT_EQ(store->getInt("ENERGY"), 80);
  EXPECT_EQ(store->getInt("GRENADE"), 5);
  EXPECT_EQ(store->getInt("HEALTHKIT"), 5);

  // The next start neither seeds again nor touches the collected balances.
  EXPECT_FALSE(profile::countLaunch(*store));
  // FIRSTTIME was set by the first seeding, which is what keeps the 200 CASH from being zeroed
  // now.
  EXPECT_FALSE(profile::seedIfFirstRun(*store));
  EXPECT_EQ(store->getInt("COUNT"), 2);
  EXPECT_EQ(store->getInt("CASH"), 200);
}

// The reward sets fixed amounts and does not add to what is there: CASH goes from 99999 to 200,
// not to 100199.
TEST(FirstTimeReward, SetsTheBalancesWhateverTheyWere) {
  RecordingStore store;
  for (const char* key : {"CASH", "GOLD", "GRENADE", "HEALTHKIT", "ENERGY"}) {
    store.setInt(key, 99999);
  }
  store.writes.clear();
  profile::grantFirstTimeReward(store);
  EXPECT_EQ(store.writes, (std::vector<std::string>{"CASH=200", "GOLD=20", "GRENADE=5",
                                                    "HEALTHKIT=5", "ENERGY=80"}));
}

// Each saved value is written to its slot before its PREVIOUS key is deleted, so at no point in
// the sequence is the player's own weapon missing from the store.
TEST(LoadoutRestore, TrialLoadoutIsReplacedBySavedOneAndTheSaveIsForgotten) {
  RecordingStore store;
  // A profile after the MK16 and DragonOv trials: lent weapons equipped at level 5.
  store.setString("PRIMARYEQUIPPEDWEAPON", "MK16");
  store.setInt("PRIMARYWEAPON", 5);
  store.setString("SECONDARYEQUIPPEDWEAPON", "DragonOv");
  store.setInt("SECONDARYWEAPON", 9);
  store.setInt("MK16DAMAGELEVEL", 5);
  store.setInt("ASSUALTPROMOTION", 2);
  store.setString("PREVIOUSPRIMARYEQUIPPEDWEAPON", "AK47");
  store.setInt("PREVIOUSPRIMARYWEAPON", 2);
  store.setString("PREVIOUSSECONDARYEQUIPPEDWEAPON", "S32A");
  store.setInt("PREVIOUSSECONDARYWEAPON", 7);
  store.writes.clear();

  profile::restoreLoadout(store);
  EXPECT_EQ(store.writes, (std::vector<std::string>{
                              "PRIMARYEQUIPPEDWEAPON='AK47'",
                              "-PREVIOUSPRIMARYEQUIPPEDWEAPON",
                              "PRIMARYWEAPON=2",
                              "-PREVIOUSPRIMARYWEAPON",
                              "SECONDARYEQUIPPEDWEAPON='S32A'",
                              "-PREVIOUSSECONDARYEQUIPPEDWEAPON",
                              "SECONDARYWEAPON=7",
                              "-PREVIOUSSECONDARYWEAPON",
                          }));
  for (const char* key : {"PREVIOUSPRIMARYEQUIPPEDWEAPON", "PREVIOUSPRIMARYWEAPON",
                          "PREVIOUSSECONDARYEQUIPPEDWEAPON", "PREVIOUSSECONDARYWEAPON"}) {
    // Checked with has, because reading a deleted key would just give the fallback value.
    EXPECT_FALSE(store.has(key)) << key;
  }
  // The restore changes what is equipped, not the upgrade levels. The exact log above also shows
  // that ASSUALTPROMOTION is left untouched.
  EXPECT_EQ(store.getInt("MK16DAMAGELEVEL"), 5);

  // Nothing saved any more: the next start changes nothing.
  store.writes.clear();
  profile::restoreLoadout(store);
  EXPECT_EQ(store.writes, std::vector<std::string>{});
}

// Name and number are saved under separate keys, and a profile may hold just one of the four. The
// restore must then write that one value, delete its key, and not invent the partner value.
TEST(LoadoutRestore, EachSavedKeyIsRestoredOnItsOwn) {
  struct Case {
    std::string_view saved;
    // True when the saved key holds a weapon name, stored as the string AK47; false when it holds
    // a weapon number, stored as the integer 2.
    bool text;
    std::vector<std::string> writes;
  };
  const std::vector<Case> cases = {
      {"PREVIOUSPRIMARYEQUIPPEDWEAPON",
       true,
       {"PRIMARYEQUIPPEDWEAPON='AK47'", "-PREVIOUSPRIMARYEQUIPPEDWEAPON"}},
      // Only the number was saved: the shown name stays what it was.
      {"PREVIOUSPRIMARYWEAPON", false, {"PRIMARYWEAPON=2", "-PREVIOUSPRIMARYWEAPON"}},
      {"PREVIOUSSECONDARYEQUIPPEDWEAPON",
       true,
       {"SECONDARYEQUIPPEDWEAPON='AK47'", "-PREVIOUSSECONDARYEQUIPPEDWEAPON"}},
      {"PREVIOUSSECONDARYWEAPON", false, {"SECONDARYWEAPON=2", "-PREVIOUSSECONDARYWEAPON"}},
  };
  for (const Case& c : cases) {
    RecordingStore store;
    // MK16 sits in the primary slot throughout, so a saved secondary value finds no lent weapon to
    // follow and goes to the secondary slot.
    store.setString("PRIMARYEQUIPPEDWEAPON", "MK16");
    store.setInt("PRIMARYWEAPON", 5);
    if (c.text) {
      store.setString(c.saved, "AK47");
    } else {
      store.setInt(c.saved, 2);
    }
    store.writes.clear();
    profile::restoreLoadout(store);
    EXPECT_EQ(store.writes, c.writes) << c.saved;
    EXPECT_FALSE(store.has(c.saved)) << c.saved;
  }
}

// The briefing's swap may move a lent weapon to the other slot before the mission: the player's
// own weapon goes back wherever the lent one is now, and the other slot keeps what it holds.
TEST(LoadoutRestore, TheSavedWeaponReplacesTheLentOneInWhicheverSlotItNowHolds) {
  struct Weapon {
    std::string name;
    int number;
    // Lets the checks below compare name and number together, so a slot holding the right name
    // with another weapon's number fails.
    bool operator==(const Weapon&) const = default;
  };
  struct Case {
    const char* name;
    Weapon primary, secondary;
    std::optional<Weapon> savedPrimary, savedSecondary;
    Weapon primaryAfter, secondaryAfter;
  };
  const Weapon ak47{"AK47", 2}, mk16{"MK16", 5}, mp5{"MP5", 1}, m4{"M4", 3};
  const Weapon as50{"AS50", 6}, s32a{"S32A", 7}, dragonOv{"DragonOv", 9};
  // In the first case MK16 has moved to the secondary slot, so the saved primary AK47 goes there
  // and AS50 stays primary. In the last, M4 has replaced MK16 and no slot holds a lent weapon, so
  // AK47 returns to the slot it was saved from, overwriting M4.
  const std::vector<Case> cases = {
      {"MK16 swapped to secondary", as50, mk16, ak47, std::nullopt, as50, ak47},
      {"DragonOv swapped to primary", dragonOv, mp5, std::nullopt, as50, as50, mp5},
      {"both lent, then swapped", dragonOv, mk16, ak47, s32a, s32a, ak47},
      {"MK16 swapped twice", mk16, as50, ak47, std::nullopt, ak47, as50},
      {"MK16 replaced in the shop", m4, as50, ak47, std::nullopt, ak47, as50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = eng::PrefStore::inMemory();
    store->setString("PRIMARYEQUIPPEDWEAPON", c.primary.name);
    store->setInt("PRIMARYWEAPON", c.primary.number);
    store->setString("SECONDARYEQUIPPEDWEAPON", c.secondary.name);
    store->setInt("SECONDARYWEAPON", c.secondary.number);
    // Name and number are saved together here; nullopt leaves both keys absent, meaning that slot
    // had no trial.
    if (c.savedPrimary) {
      store->setString("PREVIOUSPRIMARYEQUIPPEDWEAPON", c.savedPrimary->name);
      store->setInt("PREVIOUSPRIMARYWEAPON", c.savedPrimary->number);
    }
    if (c.savedSecondary) {
      store->setString("PREVIOUSSECONDARYEQUIPPEDWEAPON", c.savedSecondary->name);
      store->setInt("PREVIOUSSECONDARYWEAPON", c.savedSecondary->number);
    }
    profile::restoreLoadout(*store);
    EXPECT_EQ((Weapon{store->getString("PRIMARYEQUIPPEDWEAPON"), store->getInt("PRIMARYWEAPON")}),
              c.primaryAfter);
    EXPECT_EQ(
        (Weapon{store->getString("SECONDARYEQUIPPEDWEAPON"), store->getInt("SECONDARYWEAPON")}),
        c.secondaryAfter);
    // Whichever slot a saved weapon went to, its keys must be gone, or the next start would
    // restore it again over the player's later choice.
    for (const char* key : {"PREVIOUSPRIMARYEQUIPPEDWEAPON", "PREVIOUSPRIMARYWEAPON",
                            "PREVIOUSSECONDARYEQUIPPEDWEAPON", "PREVIOUSSECONDARYWEAPON"}) {
      EXPECT_FALSE(store->has(key)) << key;
    }
  }
}

}  // namespace
