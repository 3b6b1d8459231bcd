/*
 * Checks the fixed list of weapons and the profile helpers built on it: lookup by number or name,
 * the two class lists, level and ownership keys, owning and equipping. A hand-written shop table
 * serves as the reference for the list. Lookups give a null pointer when nothing matches, and the
 * ownership and equip tests pass the entries they find on to helpers that work on a preference
 * store.
 */
#include "game/profile/weapon_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/profile/recording_store.h"

namespace {

using profile::Currency;
using profile::UpgradeStat;
using profile::WeaponClass;
using profile::WeaponEntry;

// Holds only what the shop shows; the remaining fields of an entry are worked out from its number
// and currency in the test.
struct ShopRow {
  std::string_view name;
  int price;
  Currency currency;
};

// The shop list in number order, as the player sees it.
const std::vector<ShopRow> kShop = {
    {"MP5", 0, Currency::None},         {"AK47", 1500, Currency::Cash},
    {"M4", 120, Currency::Gold},        {"C46", 3000, Currency::Cash},
    {"MK16", 180, Currency::Gold},      {"AS50", 0, Currency::None},
    {"S32A", 2500, Currency::Cash},     {"KSR29", 150, Currency::Gold},
    {"DragonOv", 4000, Currency::Cash}, {"MSR", 220, Currency::Gold},
};

TEST(WeaponCatalogue, NumbersNamesAndPositionsAgree) {
  const auto all = profile::allWeapons();
  ASSERT_EQ(all.size(), kShop.size());
  for (int number = 1; number <= 10; ++number) {
    // Numbers start at 1 and positions at 0, so number 9, DragonOv, is row 8.
    const ShopRow& row = kShop[number - 1];
    const WeaponEntry* byNumber = profile::findWeapon(number);
    ASSERT_NE(byNumber, nullptr) << number;
    EXPECT_EQ(byNumber, profile::findWeapon(row.name)) << row.name;
    // Compares addresses, not contents: both lookups must return the entry inside the full list
    // rather than a copy.
    EXPECT_EQ(byNumber, &all[number - 1]) << row.name;
    EXPECT_EQ(byNumber->name, row.name);
    EXPECT_EQ(byNumber->number, number);
    EXPECT_EQ(byNumber->price, row.price) << row.name;
    EXPECT_EQ(byNumber->currency, row.currency) << row.name;
    // The weapons without a currency are the ones a player has from the beginning.
    EXPECT_EQ(byNumber->ownedFromStart, row.currency == Currency::None) << row.name;
    EXPECT_EQ(byNumber->catalogueIndex, number - 1) << row.name;
    const bool assault = number <= 5;
    EXPECT_EQ(byNumber->weaponClass, assault ? WeaponClass::Assault : WeaponClass::Sniper);
    // Slots restart at 0 in each class: number 5 is slot 4 of the assault list, and number 9 is
    // slot 3 of the sniper list.
    EXPECT_EQ(byNumber->classSlot, assault ? number - 1 : number - 6) << row.name;
  }
}

TEST(WeaponCatalogue, ClassListsAreInSlotOrder) {
  auto names = [](std::span<const WeaponEntry> list) {
    std::vector<std::string_view> out;
    for (const WeaponEntry& w : list) out.push_back(w.name);
    return out;
  };
  EXPECT_EQ(names(profile::assaultWeapons()),
            (std::vector<std::string_view>{"MP5", "AK47", "M4", "C46", "MK16"}));
  EXPECT_EQ(names(profile::sniperWeapons()),
            (std::vector<std::string_view>{"AS50", "S32A", "KSR29", "DragonOv", "MSR"}));
}

TEST(WeaponCatalogue, NearMissesFindNothing) {
  // Names match exactly, with letter case and spaces counting, and an empty name finds nothing.
  for (std::string_view name :
       {"mp5", "Mp5", "MP5 ", " MP5", "dragonov", "DRAGONOV", "Dragonov", "ak47", "", "Grenade"}) {
    EXPECT_EQ(profile::findWeapon(name), nullptr) << "'" << name << "'";
  }
  // Valid numbers run from 1 to 10, so these include the values just outside both ends.
  for (int number : {0, 11, -1, -6}) {
    EXPECT_EQ(profile::findWeapon(number), nullptr) << number;
  }
}

TEST(WeaponCatalogue, LevelKeysAppendTheSuffixToTheExactName) {
  struct Case {
    std::string_view name;
    UpgradeStat stat;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"DragonOv", UpgradeStat::Damage, "DragonOvDAMAGELEVEL"},
      {"DragonOv", UpgradeStat::Bullets, "DragonOvBULLETSLEVEL"},
      {"DragonOv", UpgradeStat::Range, "DragonOvRANGELEVEL"},
      {"DragonOv", UpgradeStat::Burst, "DragonOvBURSTLEVEL"},
      {"MP5", UpgradeStat::Damage, "MP5DAMAGELEVEL"},
      {"KSR29", UpgradeStat::Burst, "KSR29BURSTLEVEL"},
  };
  for (const Case& c : cases) EXPECT_EQ(profile::upgradeLevelKey(c.name, c.stat), c.expected);
  // Ownership is stored under the bare weapon name, without a suffix.
  EXPECT_EQ(profile::ownershipKey(*profile::findWeapon("DragonOv")), "DragonOv");
}

TEST(WeaponCatalogue, StartingWeaponsAreOwnedWithoutTheirKey) {
  auto store = eng::PrefStore::inMemory();
  for (std::string_view name : {"MP5", "AS50"}) {
    EXPECT_TRUE(profile::owns(*store, *profile::findWeapon(name))) << name;
    // Even a stray 0 under the name does not take a starting weapon away.
    store->setInt(name, 0);
    EXPECT_TRUE(profile::owns(*store, *profile::findWeapon(name))) << name;
  }
}

TEST(WeaponCatalogue, BuyableWeaponIsOwnedOnlyWhenItsKeyReadsOne) {
  const WeaponEntry& ak47 = *profile::findWeapon("AK47");
  EXPECT_FALSE(profile::owns(*eng::PrefStore::inMemory(), ak47)) << "absent";
  // Only exactly 1 means owned; 2 and -1 do not, so a test for non-zero would be wrong.
  for (const auto& [stored, owned] :
       std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
    auto store = eng::PrefStore::inMemory();
    store->setInt("AK47", stored);
    EXPECT_EQ(profile::owns(*store, ak47), owned) << stored;
  }
  auto store = eng::PrefStore::inMemory();
  // The text "1" does not count, because the flag is read as an integer.
  store->setString("AK47", "1");
  EXPECT_FALSE(profile::owns(*store, ak47)) << "a string is not an ownership flag";
}

TEST(WeaponCatalogue, EquipWritesNameThenNumberInTheClassSlot) {
  struct Case {
    std::string_view name;
    std::vector<std::string> writes;
  };
  // The number written is the one from the full list, not the slot within the class: DragonOv
  // gives 9, not 3.
  const std::vector<Case> cases = {
      {"MK16", {"PRIMARYEQUIPPEDWEAPON='MK16'", "PRIMARYWEAPON=5"}},
      {"MP5", {"PRIMARYEQUIPPEDWEAPON='MP5'", "PRIMARYWEAPON=1"}},
      {"DragonOv", {"SECONDARYEQUIPPEDWEAPON='DragonOv'", "SECONDARYWEAPON=9"}},
      {"MSR", {"SECONDARYEQUIPPEDWEAPON='MSR'", "SECONDARYWEAPON=10"}},
  };
  for (const Case& c : cases) {
    // A fresh store for each case keeps the log down to the two writes of a single equip.
    profile_test::RecordingStore store;
    profile::equip(store, *profile::findWeapon(c.name));
    EXPECT_EQ(store.writes, c.writes) << c.name;
  }
}

}  // namespace
