/*
 * Drives the weapon shop through the calls its buttons make and checks the stored preferences, the
 * visible objects, the recorded sounds and the requests sent to the host. A typical test seeds
 * balances and ownership, opens the shop, presses something and reads back what changed.
 * Preferences are the shared state: a weapon is owned when the key with its name holds 1, and the
 * equipped weapon is kept both by name and by number under separate keys. sounds() and hostCalls()
 * hand over what was recorded since their last call, so a bare sounds() before an action throws
 * away earlier clicks.
 */
#include "game/armory/weapon_shop_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "armory_fixture.h"

namespace {

using armory_test::ArmoryFixture;
using armory_test::Lines;

struct WeaponShop : ArmoryFixture {
  // The buy, equip and marker objects of a weapon, by class and class slot.
  eng::ObjectRef buyButton(bool assault, int slot) {
    // The buy list has no entry for slot 0, the starting weapon, so slot 1 sits at index 0. MK16
    // in slot 4 reads entry 3; slot 0 must not be passed, since it would index before the list.
    return (assault ? shop->assualtBuyButton : shop->sniperBuyButton)[slot - 1];
  }
  eng::ObjectRef equipButton(bool assault, int slot) {
    // This list does include the starting weapon, so the slot is the index as it stands and slot 0
    // is valid.
    return (assault ? shop->assualtEquipButton : shop->sniperEquipButton)[slot];
  }
  // Which markers of the class are showing, as "01000".
  std::string markers(bool assault) {
    std::string pattern;
    // The string follows the list order, so character n belongs to class slot n, and a second
    // marker left on by mistake would show up as a second 1.
    for (const eng::ObjectRef& m :
         assault ? shop->assualtEquippedButton : shop->sniperEquippedButton)
      pattern += m->activeSelf() ? '1' : '0';
    return pattern;
  }
};

struct WeaponShopWithoutMenu : WeaponShop {
  // The base constructors have finished when this body runs, so the flag can only steer what the
  // fixture does afterwards, such as its SetUp. Scene building moved into the fixture's
  // constructor would no longer see it.
  WeaponShopWithoutMenu() { withMenu = false; }
};

// A row that expects a purchase must carry the exact price, because the test then expects a
// balance of 0. A refused row is one unit short: AK47 sells at 1500 CASH and is refused at 1499.
struct BuyCase {
  const char* weapon;
  bool assault;
  int slot;
  const char* balanceKey;
  int balance;
  bool bought;
};

TEST_F(WeaponShop, BuyingChargesTheCataloguePriceOrSendsAShortPlayerToTheMatchingShop) {
  const std::vector<BuyCase> cases = {
      {"AK47", true, 1, "CASH", 1500, true},       {"AK47", true, 1, "CASH", 1499, false},
      {"M4", true, 2, "GOLD", 120, true},          {"M4", true, 2, "GOLD", 119, false},
      {"C46", true, 3, "CASH", 3000, true},        {"MK16", true, 4, "GOLD", 179, false},
      {"S32A", false, 1, "CASH", 2500, true},      {"KSR29", false, 2, "GOLD", 150, true},
      {"DragonOv", false, 3, "CASH", 3999, false}, {"MSR", false, 4, "GOLD", 220, true},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(std::string(c.weapon) + " with " + std::to_string(c.balance) + " " + c.balanceKey);
    const bool gold = std::string(c.balanceKey) == "GOLD";
    const char* otherKey = gold ? "CASH" : "GOLD";
    // AK47 and M4 appear in two rows each. Without the removal the second row would find the
    // weapon owned and its buy button hidden, and the ASSERT below would stop the test.
    prefs().remove(c.weapon);
    prefs().setInt(c.balanceKey, c.balance);
    // The other currency is plentiful, so a short player who was let through on the wrong balance,
    // or charged from it, would be noticed.
    prefs().setInt(otherKey, 99999);
    openShop();
    ASSERT_TRUE(buyButton(c.assault, c.slot)->activeSelf());
    // Drops whatever was recorded while the shop opened, so the comparison below sees only the
    // sounds of the purchase.
    sounds();

    shop->_BuyButton(c.weapon);

    // A currency shop plays its own click as it opens.
    EXPECT_EQ(sounds(), (c.bought ? Lines{"button"} : Lines{"button", "button"}));
    EXPECT_EQ(prefs().getInt(otherKey), 99999);
    if (c.bought) {
      EXPECT_EQ(prefs().getInt(c.weapon), 1);
      EXPECT_EQ(prefs().getInt(c.balanceKey), 0);
      EXPECT_FALSE(buyButton(c.assault, c.slot)->activeSelf());
      EXPECT_TRUE(equipButton(c.assault, c.slot)->activeSelf());
      EXPECT_FALSE(shown(cashShop) || shown(goldShop));
    } else {
      // A refusal must not even create the key, which is why has() is checked and not a value of
      // 0.
      EXPECT_FALSE(prefs().has(c.weapon));
      EXPECT_EQ(prefs().getInt(c.balanceKey), c.balance);
      EXPECT_EQ(shown(goldShop), gold);
      EXPECT_EQ(shown(cashShop), !gold);
      EXPECT_FALSE(shop->isActiveAndEnabled()) << "the shop underneath is paused";
      // Leaves the currency shop again, so the next row does not start with a paused weapon shop
      // or a currency shop still showing.
      backFromShops();
    }
    // Closing the panel makes the next openShop() a real opening, which draws the buttons from the
    // preferences that row has just set.
    shopPanel->setActive(false);
  }
}

TEST_F(WeaponShop, StartingWeaponsAndUnknownNamesBuyNothing) {
  // Both balances are above the prices in the purchase test, so a refusal here comes from the name
  // and not from a lack of money.
  prefs().setInt("CASH", 10000);
  prefs().setInt("GOLD", 10000);
  openShop();
  // Two starting weapons, then a name in the wrong case, one with a trailing space and an empty
  // one. The last three show that names must match exactly.
  for (const char* name : {"MP5", "AS50", "ak47", "AK47 ", ""}) {
    SCOPED_TRACE(name);
    sounds();
    shop->_BuyButton(name);
    // The click comes before or without a successful lookup, and a single one also means that no
    // currency shop opened, since that would add its own.
    EXPECT_EQ(sounds(), Lines{"button"});
    EXPECT_FALSE(prefs().has(name));
  }
  EXPECT_EQ(prefs().getInt("CASH"), 10000);
  EXPECT_EQ(prefs().getInt("GOLD"), 10000);
  EXPECT_FALSE(shown(cashShop) || shown(goldShop));
}

struct EquipCase {
  const char* weapon;
  bool assault;
  int slot;
  int number;
};

TEST_F(WeaponShop, EquippingByNameWritesTheNameAndMovesTheClassMarker) {
  prefs().setInt("AK47", 1);
  openShop();
  const std::vector<EquipCase> cases = {
      {"M4", true, 2, 3},     {"MK16", true, 4, 5},      {"MP5", true, 0, 1},
      {"KSR29", false, 2, 8}, {"DragonOv", false, 3, 9}, {"AS50", false, 0, 6},
  };
  for (const EquipCase& c : cases) {
    SCOPED_TRACE(c.weapon);
    const std::string nameKey = c.assault ? "PRIMARYEQUIPPEDWEAPON" : "SECONDARYEQUIPPEDWEAPON";
    // The state of the other class is captured anew for each row, because earlier rows have
    // already changed it: by the time KSR29 is equipped the primary name is MP5.
    const std::string otherName =
        prefs().getString(c.assault ? "SECONDARYEQUIPPEDWEAPON" : "PRIMARYEQUIPPEDWEAPON");
    const int primary = prefs().getInt("PRIMARYWEAPON");
    const int secondary = prefs().getInt("SECONDARYWEAPON");
    const std::string otherMarkers = markers(!c.assault);
    sounds();

    shop->_EquipButton(c.weapon);

    EXPECT_EQ(sounds(), Lines{"button"});
    EXPECT_EQ(prefs().getString(nameKey), c.weapon);
    // Exactly one marker may be on. M4 in slot 2 gives 00100, which also proves that the marker of
    // the weapon equipped before it went out.
    std::string expectedMarkers = "00000";
    expectedMarkers[c.slot] = '1';
    EXPECT_EQ(markers(c.assault), expectedMarkers);
    // The numbers are the number form's to write; the other slot is untouched.
    EXPECT_EQ(prefs().getInt("PRIMARYWEAPON"), primary);
    EXPECT_EQ(prefs().getInt("SECONDARYWEAPON"), secondary);
    EXPECT_EQ(prefs().getString(c.assault ? "SECONDARYEQUIPPEDWEAPON" : "PRIMARYEQUIPPEDWEAPON"),
              otherName);
    EXPECT_EQ(markers(!c.assault), otherMarkers);
  }

  // A name in the wrong case changes nothing, so the result of the last assault row, MP5 in slot
  // 0, must still stand. Reordering the rows above changes what these two checks should expect.
  shop->_EquipButton("m4");
  EXPECT_EQ(prefs().getString("PRIMARYEQUIPPEDWEAPON"), "MP5");
  EXPECT_EQ(markers(true), "10000");
}

TEST_F(WeaponShop, EquippingByNumberWritesTheSlotsNumberSilently) {
  openShop();
  // The rows probe the edges of the two ranges. 1 and 5 land in the primary number, 6 and 10 in
  // the secondary one, while 0, 11 and -3 leave both at 1 and 6.
  struct Case {
    int number, primary, secondary;
  };
  // From primary 1 and secondary 6 each time.
  const Case cases[] = {{3, 3, 6}, {5, 5, 6}, {1, 1, 6},    {6, 1, 6},    {9, 1, 9},
                        {10, 1, 10}, {0, 1, 6}, {11, 1, 6}, {-3, 1, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // Reset for every row, otherwise a number written by an earlier row could pass for one that
    // was left alone.
    prefs().setInt("PRIMARYWEAPON", 1);
    prefs().setInt("SECONDARYWEAPON", 6);
    // Names and markers are joined into single strings so that one comparison covers both classes.
    // They belong to the name form of _EquipButton, and the number form must leave them alone.
    const std::string names = prefs().getString("PRIMARYEQUIPPEDWEAPON") + "/" +
                              prefs().getString("SECONDARYEQUIPPEDWEAPON");
    const std::string shownMarkers = markers(true) + markers(false);
    sounds();

    shop->_EquipButton(c.number);

    EXPECT_EQ(prefs().getInt("PRIMARYWEAPON"), c.primary);
    EXPECT_EQ(prefs().getInt("SECONDARYWEAPON"), c.secondary);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(prefs().getString("PRIMARYEQUIPPEDWEAPON") + "/" +
                  prefs().getString("SECONDARYEQUIPPEDWEAPON"),
              names);
    EXPECT_EQ(markers(true) + markers(false), shownMarkers);
  }
}

TEST_F(WeaponShop, OpeningShowsTheAssaultTabWithButtonsAndMarkersFromTheProfile) {
  prefs().setInt("AK47", 1);
  prefs().setInt("M4", 2);  // only 1 means owned
  prefs().setInt("MSR", 1);
  prefs().setString("PRIMARYEQUIPPEDWEAPON", "C46");
  prefs().setString("SECONDARYEQUIPPEDWEAPON", "MSR");
  shop->_ElitePackageButton();  // a tab chosen earlier does not survive the reopening

  openShop();

  EXPECT_TRUE(shown(shop->assualtGunPanel));
  EXPECT_FALSE(shown(shop->sniperGunPanel) || shown(shop->elitePackagePanel));
  EXPECT_TRUE(shown(shop->assualtGunPressedButton));
  EXPECT_FALSE(shown(shop->sniperGunPressedButton) || shown(shop->elitePackagePressedButton));
  // C46 is assault slot 3, hence the fourth character; MSR in sniper slot 4 gives the fifth one
  // below.
  EXPECT_EQ(markers(true), "00010");
  shop->_SniperButton();
  EXPECT_EQ(markers(false), "00001");
  struct Expected {
    bool assault;
    int slot;
    bool owned;
  };
  for (const Expected& e : std::vector<Expected>{{true, 1, true},
                                                 {true, 2, false},
                                                 {true, 3, false},
                                                 {true, 4, false},
                                                 {false, 1, false},
                                                 {false, 4, true}}) {
    SCOPED_TRACE((e.assault ? "assault slot " : "sniper slot ") + std::to_string(e.slot));
    // Buy and equip buttons are expected to be opposites: an owned weapon shows only its equip
    // button, an unowned one only its buy button.
    EXPECT_EQ(buyButton(e.assault, e.slot)->activeSelf(), !e.owned);
    EXPECT_EQ(equipButton(e.assault, e.slot)->activeSelf(), e.owned);
  }
}

TEST_F(WeaponShop, ASlotHoldingTheOtherClassOrNoWeaponLeavesThatClassMarkersAsTheyWere) {
  openShop();
  // These are the markers of a fresh profile, slot 0 in both classes. They are asserted first
  // because the loop only shows that markers stay put, which means nothing without a known start.
  ASSERT_EQ(markers(true), "10000");
  ASSERT_EQ(markers(false), "10000");
  // The pairs swap the classes, then empty both names, then use the wrong case. None of them names
  // a weapon of the class that the key stands for, so no marker may move or go out.
  const std::vector<std::pair<const char*, const char*>> loadouts = {
      {"KSR29", "M4"}, {"", ""}, {"mp5", "DRAGONOV"}};
  for (const auto& [primary, secondary] : loadouts) {
    SCOPED_TRACE(std::string(primary) + " / " + secondary);
    // The panel is closed before the names are written, so that the reopening has to read them.
    shopPanel->setActive(false);
    prefs().setString("PRIMARYEQUIPPEDWEAPON", primary);
    prefs().setString("SECONDARYEQUIPPEDWEAPON", secondary);
    openShop();
    EXPECT_EQ(markers(true), "10000");
    EXPECT_EQ(markers(false), "10000");
  }
}

TEST_F(WeaponShop, TabsSwitchPagesAndHighlights) {
  openShop();
  sounds();
  // The shop opens on the assault page, so that tab comes last; this way every press has to change
  // the page.
  const std::vector<std::function<void()>> tabs = {[&] { shop->_SniperButton(); },
                                                   [&] { shop->_ElitePackageButton(); },
                                                   [&] { shop->_AssualtButton(); }};
  for (size_t i = 0; i < tabs.size(); ++i) {
    SCOPED_TRACE(i);
    tabs[i]();
    EXPECT_EQ(sounds(), Lines{"button"});
    // Pages and highlights are listed in the order of the tabs above, which lets i == j pick the
    // one that should show and requires the others to be hidden.
    const std::vector<eng::ObjectRef> pages = {shop->sniperGunPanel, shop->elitePackagePanel,
                                               shop->assualtGunPanel};
    const std::vector<eng::ObjectRef> highlights = {shop->sniperGunPressedButton,
                                                    shop->elitePackagePressedButton,
                                                    shop->assualtGunPressedButton};
    for (size_t j = 0; j < pages.size(); ++j) {
      EXPECT_EQ(shown(pages[j]), i == j);
      EXPECT_EQ(shown(highlights[j]), i == j);
    }
  }
}

TEST_F(WeaponShop, AVideoBuyGrantsTheWeaponOnlyWhenTheHostReportsSuccess) {
  // Enough of both currencies to pay for any single weapon below. The balances are compared at the
  // end, so a video buy that also charged the price would fail.
  prefs().setInt("CASH", 5000);
  prefs().setInt("GOLD", 500);
  openShop();
  struct VideoCase {
    const char* weapon;
    bool assault;
    int slot;
    size_t videoButton;
  };
  // The video buttons are numbered without MK16 and DragonOv, which are unlocked through calls of
  // their own, so MSR in sniper slot 4 has video button 5.
  for (const VideoCase& c : std::vector<VideoCase>{{"AK47", true, 1, 0},
                                                   {"M4", true, 2, 1},
                                                   {"C46", true, 3, 2},
                                                   {"S32A", false, 1, 3},
                                                   {"KSR29", false, 2, 4},
                                                   {"MSR", false, 4, 5}}) {
    SCOPED_TRACE(c.weapon);
    sounds();
    shop->_VideoBuyButton(c.weapon);
    // The request only stores the weapon's name under this key; the later report carries just the
    // identifier 4.
    EXPECT_EQ(prefs().getString("VideoBuy"), c.weapon);
    EXPECT_EQ(hostCalls(), Lines{"GameVideo1 4"});
    EXPECT_TRUE(sounds().empty());
    // A frame passes between request and report, so a grant made by per-frame work would be caught
    // by the next check.
    engine.runFrame(armory_test::kFrame);
    EXPECT_FALSE(prefs().has(c.weapon)) << "nothing is granted on the request";

    hostSucceeds(4);

    EXPECT_EQ(prefs().getInt(c.weapon), 1);
    EXPECT_EQ(sounds(), Lines{"button"});
    // The cases run in list order: only the buttons of weapons granted so far are hidden.
    for (size_t i = 0; i < shop->_viedoButton.size(); ++i)
      EXPECT_EQ(shop->_viedoButton[i]->activeSelf(), i > c.videoButton) << "video button " << i;
    EXPECT_FALSE(buyButton(c.assault, c.slot)->activeSelf());
    EXPECT_TRUE(equipButton(c.assault, c.slot)->activeSelf());
  }
  EXPECT_EQ(prefs().getInt("CASH"), 5000);
  EXPECT_EQ(prefs().getInt("GOLD"), 500);
}

TEST_F(WeaponShop, AVideoRewardForAStartingWeaponOrAnUnknownNameGrantsNothing) {
  openShop();
  for (const char* pending : {"MP5", "AS50", "Ak47", ""}) {
    SCOPED_TRACE(pending);
    shop->_VideoBuyButton(pending);
    sounds();
    hostSucceeds(4);
    // The click answers the report itself and is heard even when the pending name leads to no
    // weapon.
    EXPECT_EQ(sounds(), Lines{"button"});
    EXPECT_FALSE(prefs().has(pending));
  }
  // Covers the weapons that a video can grant. It would catch Ak47 being matched to AK47, which
  // the check on the pending name alone would miss.
  for (const char* weapon : {"AK47", "M4", "C46", "S32A", "KSR29", "MSR"})
    EXPECT_FALSE(prefs().has(weapon)) << weapon;
}

TEST_F(WeaponShop, TheVideoUnlocksGrantTheirWeaponAtLevelFiveAndKeepItsBurstLevel) {
  struct UnlockCase {
    std::function<void()> request;
    int identifier;
    const char* weapon;
    bool assault;
    int slot;
    // The burst level expected after the unlock, which raises the other three stats to 5 but
    // leaves this one: 0 for the assault weapon, 1 for the sniper weapon, which has burst fire
    // from the start.
    int burstAfterSeeding;
  };
  const std::vector<UnlockCase> cases = {
      {[&] { shop->PurchaseUnlockMK16(); }, 4, "MK16", true, 4, 0},
      {[&] { shop->PurchaseUnlockDragonOv(); }, 5, "DragonOv", false, 3, 1},
  };
  prefs().setInt("GOLD", 500);
  openShop();
  for (const UnlockCase& c : cases) {
    SCOPED_TRACE(c.weapon);
    const std::string weapon = c.weapon;
    // A video buy of another weapon on the same identifier, requested first, is overtaken.
    shop->_VideoBuyButton("AK47");
    c.request();
    EXPECT_EQ(hostCalls(), (Lines{"GameVideo1 4", "GameVideo1 " + std::to_string(c.identifier)}));
    engine.runFrame(armory_test::kFrame);
    EXPECT_FALSE(prefs().has(weapon));
    sounds();

    // For MK16 both requests wait on identifier 4 and the report must grant the unlock alone. For
    // DragonOv the report is for 5, so it does not answer the AK47 request made under 4.
    hostSucceeds(c.identifier);

    EXPECT_EQ(prefs().getInt(weapon), 1);
    EXPECT_EQ(prefs().getInt("ADSUNLOCK"), 1);
    for (const char* stat : {"DAMAGELEVEL", "BULLETSLEVEL", "RANGELEVEL"})
      EXPECT_EQ(prefs().getInt(weapon + stat), 5) << stat;
    EXPECT_EQ(prefs().getInt(weapon + "BURSTLEVEL"), c.burstAfterSeeding);
    // Unlike the reward of a video buy, an unlock is granted without a click.
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(buyButton(c.assault, c.slot)->activeSelf());
    EXPECT_TRUE(equipButton(c.assault, c.slot)->activeSelf());
  }
  EXPECT_FALSE(prefs().has("AK47")) << "the MK16 unlock overtook the AK47 video buy";
  EXPECT_EQ(prefs().getInt("GOLD"), 500);
}

struct PackageCase {
  const char* name;
  // Wraps a pointer to a member function, so the manager is passed as the argument: c.buy(*shop)
  // calls the method on shop.
  std::function<void(armory::WeaponShopManager&)> buy;
  int price;
  int consumables;
  const char* assaultWeapon;
  const char* sniperWeapon;
};

TEST_F(WeaponShop, PackagesSellConsumablesAndTwoWeaponsForGoldAsOftenAsBought) {
  const std::vector<PackageCase> cases = {
      {"elite", &armory::WeaponShopManager::_BuyElitePackageButton, 120, 10, "AK47", "S32A"},
      {"luxury", &armory::WeaponShopManager::_BuyLuxuryPackageButton, 300, 30, "C46", "MSR"},
  };
  for (const PackageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The sniper weapon must start out unowned, so that the refused purchase can be seen to grant
    // nothing and the paid one to grant it.
    prefs().remove(c.sniperWeapon);
    prefs().setInt(c.assaultWeapon, 1);  // already owned: stays owned, price in full
    prefs().setInt("GRENADE", 5);
    prefs().setInt("HEALTHKIT", 5);
    prefs().setInt("CASH", 0);
    prefs().setInt("GOLD", c.price - 1);
    openShop();
    shop->_ElitePackageButton();

    c.buy(*shop);
    EXPECT_TRUE(shown(goldShop));
    EXPECT_EQ(prefs().getInt("GOLD"), c.price - 1);
    EXPECT_EQ(prefs().getInt("GRENADE"), 5);
    EXPECT_FALSE(prefs().has(c.sniperWeapon));
    backFromShops();
    EXPECT_TRUE(shown(shop->assualtGunPanel)) << "the return lands on the assault page";

    // Pays for exactly two packages, 240 gold for the elite one. The second is bought with both
    // weapons owned and still costs the full price, and the consumables go from 5 to 5 + 2 * 10 =
    // 25.
    prefs().setInt("GOLD", 2 * c.price);
    sounds();
    c.buy(*shop);
    c.buy(*shop);
    EXPECT_EQ(sounds(), (Lines{"button", "button"}));
    EXPECT_EQ(prefs().getInt("GOLD"), 0);
    EXPECT_EQ(prefs().getInt("GRENADE"), 5 + 2 * c.consumables);
    EXPECT_EQ(prefs().getInt("HEALTHKIT"), 5 + 2 * c.consumables);
    EXPECT_EQ(prefs().getInt(c.assaultWeapon), 1);
    EXPECT_EQ(prefs().getInt(c.sniperWeapon), 1);
    EXPECT_FALSE(shown(goldShop));
    // The slot comes from the catalogue, 1 for S32A and 4 for MSR. The result is dereferenced
    // unchecked, so the package rows must name catalogue weapons.
    const int sniperSlot = profile::findWeapon(c.sniperWeapon)->classSlot;
    EXPECT_FALSE(buyButton(false, sniperSlot)->activeSelf());
    EXPECT_TRUE(equipButton(false, sniperSlot)->activeSelf());
    shopPanel->setActive(false);
  }
}

TEST_F(WeaponShop, TheUpgradeButtonOpensTheUpgradePanelOnThatWeaponAndBackComesBack) {
  openShop();
  // Starts from the sniper page so that its hiding can be observed, and so that landing on the
  // assault page afterwards is a real change.
  shop->_SniperButton();
  sounds();

  shop->_UpgradeButton("DragonOv");

  EXPECT_EQ(sounds(), Lines{"button"});
  EXPECT_EQ(prefs().getString("SELECTEDWEAPONFORUPGRADE"), "DragonOv");
  EXPECT_FALSE(shown(shopPanel));
  EXPECT_TRUE(shown(upgradePanel));
  EXPECT_FALSE(shop->sniperGunPanel->activeSelf()) << "leaving the shop hides its weapon pages";
  EXPECT_EQ(upgrades->weaponNameText->text, "DragonOv");
  // Pictures run through the assault weapons first and then the sniper ones, so DragonOv in sniper
  // slot 3 is at 5 + 3 = 8.
  for (size_t i = 0; i < upgrades->weapons.size(); ++i)
    EXPECT_EQ(shown(upgrades->weapons[i]), i == 8) << "picture " << i;

  upgrades->_BackToWeaponShop();

  EXPECT_EQ(sounds(), Lines{"button"});
  EXPECT_TRUE(shown(shopPanel));
  EXPECT_FALSE(shown(upgradePanel));
  EXPECT_TRUE(shown(shop->assualtGunPanel));
  EXPECT_FALSE(upgrades->weapons[8]->activeSelf()) << "closing the panel hides the pictures";
}

TEST_F(WeaponShop, ACurrencyShopOverTheShopPausesItAndTheReturnRefreshesIt) {
  prefs().setInt("CASH", 100);
  openShop();
  shop->_BuyButton("C46");

  ASSERT_TRUE(shown(cashShop));
  EXPECT_TRUE(shown(shopPanel)) << "the shop opens over the panel";
  EXPECT_FALSE(shop->isActiveAndEnabled());
  EXPECT_FALSE(shop->assualtGunPanel->activeSelf());

  // Written straight to the preferences while the shop is paused, so only a redraw on the return
  // can swap the two buttons.
  prefs().setInt("C46", 1);  // owned meanwhile, e.g. through a reward
  menu->_BackFromCashShopButton();

  EXPECT_FALSE(shown(cashShop));
  EXPECT_TRUE(shop->isActiveAndEnabled());
  EXPECT_TRUE(shown(shop->assualtGunPanel));
  EXPECT_FALSE(buyButton(true, 3)->activeSelf());
  EXPECT_TRUE(equipButton(true, 3)->activeSelf());
}

TEST_F(WeaponShopWithoutMenu, BuyingAndVideoRewardsWorkWithoutAMenuController) {
  prefs().setInt("CASH", 1499);
  openShop();
  // One cash short and no menu to open a currency shop: the press must end quietly, with nothing
  // granted and the weapon shop still running.
  shop->_BuyButton("AK47");
  EXPECT_FALSE(prefs().has("AK47"));
  EXPECT_TRUE(shop->isActiveAndEnabled());

  prefs().setInt("CASH", 1500);
  shop->_BuyButton("AK47");
  EXPECT_EQ(prefs().getInt("AK47"), 1);
  EXPECT_EQ(prefs().getInt("CASH"), 0);

  shop->_VideoBuyButton("M4");
  hostSucceeds(4);
  EXPECT_EQ(prefs().getInt("M4"), 1);
  // Index 1 is the video button of M4, so the reward also refreshes the page when there is no
  // menu.
  EXPECT_FALSE(shop->_viedoButton[1]->activeSelf());
}

}  // namespace
