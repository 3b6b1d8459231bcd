/*
 * Checks the upgrade panel by storing levels and balances, opening it on a weapon, choosing a stat
 * tab and pressing upgrade, then reading back the level, the balance, the price and the bars. A
 * level is stored under the weapon's name followed by a stat suffix, such as AK47DAMAGELEVEL.
 * Damage, bullets and range run from 0 to 5 and burst from 0 to 1. Both a fresh opening and the
 * return from a currency shop put the panel back on the damage tab, so a test of another stat has
 * to press its tab again.
 */
#include "game/armory/weapon_upgrade_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "armory_fixture.h"

namespace {

using armory::WeaponUpgradeManager;
using armory_test::ArmoryFixture;
using armory_test::Lines;
using Tab = void (WeaponUpgradeManager::*)();

struct WeaponUpgrades : ArmoryFixture {
  // Which stat flags are set, in the order damage, burst, bullets, range, as "1000".
  std::string selectedFlags() const {
    std::string flags;
    for (bool f : {upgrades->isDamageButtonPressed, upgrades->isBurstButtonPressed,
                   upgrades->isBulletButtonPressed, upgrades->isRangeButtonPressed})
      flags += f ? '1' : '0';
    return flags;
  }
  // Uses the order of the panel's own button list. The tab test compares it with the same patterns
  // as selectedFlags(), so that list has to stay in the order damage, burst, bullets, range.
  std::string highlights() const {
    std::string shownTabs;
    for (const eng::ObjectRef& h : upgrades->buttons) shownTabs += h->activeSelf() ? '1' : '0';
    return shownTabs;
  }
  // One character for each weapon picture, assault weapons first: AK47 alone gives 0100000000, and
  // a closed panel gives ten zeros.
  std::string pictures() const {
    std::string shownPictures;
    for (const eng::ObjectRef& w : upgrades->weapons) shownPictures += w->activeSelf() ? '1' : '0';
    return shownPictures;
  }
  // Both buttons are checked, so a panel that shows the two together, or neither, counts neither
  // as finished nor as priced.
  bool atMaximum() const {
    return upgrades->upgradedButton->activeSelf() && !upgrades->upgradeButton->activeSelf();
  }
  // Exactly one currency picture may show, the gold one when gold is true and the cash one
  // otherwise.
  bool priced(bool gold) const {
    return upgrades->upgradeButton->activeSelf() && !upgrades->upgradedButton->activeSelf() &&
           upgrades->goldImage->activeSelf() == gold && upgrades->cashImage->activeSelf() == !gold;
  }
};

struct WalkCase {
  const char* weapon;
  Tab tab;
  const char* suffix;
  // Entry n is the price of the step from level n to n + 1. The first three are in cash and the
  // last two in gold, so MP5 damage costs 300, 600 and 900 cash, then 30 and 40 gold.
  std::array<int, 5> prices;
};

// Every step from 0 to 5: the shown price, the shop for a player one short, then the purchase with
// an exact cash balance or one gold more than the price.
TEST_F(WeaponUpgrades, EachStatClimbsOneStepAtATimeToFiveForCashThenGold) {
  const std::vector<WalkCase> cases = {
      {"MP5", &WeaponUpgradeManager::_DamageButton, "DAMAGELEVEL", {300, 600, 900, 30, 40}},
      {"C46", &WeaponUpgradeManager::_BulletButton, "BULLETSLEVEL", {600, 1000, 1400, 60, 80}},
      {"MSR", &WeaponUpgradeManager::_RangeButton, "RANGELEVEL", {700, 1200, 1500, 70, 100}},
  };
  for (const WalkCase& c : cases) {
    const std::string levelKey = std::string(c.weapon) + c.suffix;
    // Written out because a weapon may start above 0, as the damage of AK47 and M4 does at level
    // 1, and the walk needs the first step.
    prefs().setInt(levelKey, 0);
    openUpgrades(c.weapon);
    std::invoke(c.tab, *upgrades);
    for (int level = 0; level < 5; ++level) {
      SCOPED_TRACE(levelKey + " from " + std::to_string(level));
      const int stepPrice = c.prices[level];
      const bool gold = level >= 3;
      const char* balanceKey = gold ? "GOLD" : "CASH";
      EXPECT_EQ(price(), std::to_string(stepPrice));
      EXPECT_TRUE(priced(gold));

      // Cash may be spent to the last unit, but gold must exceed the price. For MP5 at level 3 the
      // price is 30: 30 gold opens the gold shop, while 31 buys the step and leaves 1.
      const int shortBalance = gold ? stepPrice : stepPrice - 1;
      prefs().setInt(balanceKey, shortBalance);
      upgrades->_UpgradeButton();
      EXPECT_EQ(shown(goldShop), gold);
      EXPECT_EQ(shown(cashShop), !gold);
      EXPECT_EQ(prefs().getInt(levelKey), level);
      EXPECT_EQ(prefs().getInt(balanceKey), shortBalance);
      backFromShops();
      // The return from the shop has reset the panel to damage. Without this press the C46 and MSR
      // rows would go on to buy damage instead of their own stat.
      std::invoke(c.tab, *upgrades);

      prefs().setInt(balanceKey, gold ? stepPrice + 1 : stepPrice);
      sounds();
      upgrades->_UpgradeButton();
      EXPECT_EQ(sounds(), Lines{"powerup"}) << "no button sound on an upgrade";
      EXPECT_EQ(prefs().getInt(levelKey), level + 1);
      EXPECT_EQ(prefs().getInt(balanceKey), gold ? 1 : 0);
      EXPECT_FALSE(shown(cashShop) || shown(goldShop));
    }
    EXPECT_TRUE(atMaximum());
    EXPECT_EQ(price(), std::to_string(c.prices[4])) << "the last price stays as it was";
    // With this much of both currencies, a press that changes nothing can only be due to the level
    // already being 5.
    prefs().setInt("CASH", 100000);
    prefs().setInt("GOLD", 100000);
    upgrades->_UpgradeButton();
    EXPECT_EQ(prefs().getInt(levelKey), 5);
    EXPECT_EQ(prefs().getInt("CASH"), 100000);
    EXPECT_EQ(prefs().getInt("GOLD"), 100000);
    upgradePanel->setActive(false);
  }
}

TEST_F(WeaponUpgrades, BurstFireIsSoldForGoldToAssaultWeaponsAndComesWithSniperWeapons) {
  prefs().setInt("GOLD", 100000);
  const std::vector<std::pair<const char*, int>> assault = {
      {"MP5", 30}, {"AK47", 50}, {"M4", 80}, {"C46", 120}, {"MK16", 150}};
  for (const auto& [weapon, burstPrice] : assault) {
    SCOPED_TRACE(weapon);
    openUpgrades(weapon);
    upgrades->_BurstButton();
    EXPECT_EQ(price(), std::to_string(burstPrice));
    EXPECT_TRUE(priced(true));
    upgradePanel->setActive(false);
  }
  // The burst level of these weapons is already 1, so the tab shows the finished state and a press
  // must not take any gold.
  for (const char* weapon : {"AS50", "S32A", "KSR29", "DragonOv", "MSR"}) {
    SCOPED_TRACE(weapon);
    openUpgrades(weapon);
    upgrades->_BurstButton();
    EXPECT_TRUE(atMaximum());
    upgrades->_UpgradeButton();
    EXPECT_EQ(prefs().getInt("GOLD"), 100000);
    upgradePanel->setActive(false);
  }

  prefs().setInt("GOLD", 50);
  openUpgrades("AK47");
  upgrades->_BurstButton();
  upgrades->_UpgradeButton();
  EXPECT_TRUE(shown(goldShop)) << "50 gold does not buy a 50-gold step";
  EXPECT_EQ(prefs().getInt("AK47BURSTLEVEL"), 0);
  backFromShops();
  prefs().setInt("GOLD", 51);
  // Needed because the return from the gold shop selected damage, and the next press would
  // otherwise try to buy that.
  upgrades->_BurstButton();
  upgrades->_UpgradeButton();
  EXPECT_EQ(prefs().getInt("AK47BURSTLEVEL"), 1);
  EXPECT_EQ(prefs().getInt("GOLD"), 1);
  // Burst has a single step, so one purchase takes the bar from empty to full.
  EXPECT_FLOAT_EQ(upgrades->burstFillBar->fillAmount(), 1.0f);
  EXPECT_EQ(barText(upgrades->burstFillBar), "1/1");
  EXPECT_TRUE(atMaximum());
}

TEST_F(WeaponUpgrades, BarsShowTheStoredLevelsKeptWithinTheirRange) {
  struct BarCase {
    std::array<int, 4> levels;  // damage, bullets, range, burst
    std::array<float, 4> fills;
    std::array<const char*, 4> texts;
  };
  // The first row is within range, with 3 of 5 filling 0.6 of the bar. The second is outside it:
  // damage 7 is drawn as 5, bullets -2 as 0 and burst 4 as 1.
  const std::vector<BarCase> cases = {
      {{3, 0, 5, 1}, {0.6f, 0, 1, 1}, {"3/5", "0/5", "5/5", "1/1"}},
      {{7, -2, 1, 4}, {1, 0, 0.2f, 1}, {"5/5", "0/5", "1/5", "1/1"}},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.texts[0]);
    prefs().setInt("M4DAMAGELEVEL", c.levels[0]);
    prefs().setInt("M4BULLETSLEVEL", c.levels[1]);
    prefs().setInt("M4RANGELEVEL", c.levels[2]);
    prefs().setInt("M4BURSTLEVEL", c.levels[3]);
    openUpgrades("M4");
    // Must follow the order of the levels in BarCase, with burst last; the flag and highlight
    // strings put burst second.
    const std::array<eng::ComponentRef<eng::Image>, 4> bars = {
        upgrades->damageFillBar, upgrades->bulletFillBar, upgrades->rangeFillBar,
        upgrades->burstFillBar};
    for (size_t i = 0; i < bars.size(); ++i) {
      EXPECT_FLOAT_EQ(bars[i]->fillAmount(), c.fills[i]) << "bar " << i;
      EXPECT_EQ(barText(bars[i]), c.texts[i]) << "bar " << i;
    }
    upgradePanel->setActive(false);
  }
}

TEST_F(WeaponUpgrades, AStoredLevelOutsideItsRangeShowsNoPriceAndSellsNothing) {
  prefs().setInt("CASH", 100000);
  prefs().setInt("GOLD", 100000);
  prefs().setInt("M4RANGELEVEL", 7);
  openUpgrades("M4");
  // Fixes the picture that the range tab is expected to leave alone. With level 7 there is no next
  // step to price, so the label and buttons of the damage tab stay.
  ASSERT_EQ(price(), "900");  // damage, from level 1
  upgrades->_RangeButton();
  EXPECT_EQ(price(), "900");
  EXPECT_TRUE(upgrades->upgradeButton->activeSelf());
  EXPECT_FALSE(upgrades->upgradedButton->activeSelf());
  sounds();
  upgrades->_UpgradeButton();
  EXPECT_TRUE(sounds().empty());
  // The stored 7 is kept as it is: bars limit a level only for display and do not write it back.
  EXPECT_EQ(prefs().getInt("M4RANGELEVEL"), 7);
  EXPECT_EQ(prefs().getInt("CASH"), 100000);
  EXPECT_EQ(prefs().getInt("GOLD"), 100000);
}

TEST_F(WeaponUpgrades, EveryOpeningStartsOnTheDamageTabWithTheSelectedWeapon) {
  // Leaves the panel with another weapon and another tab chosen, so that the next opening has
  // something to reset.
  openUpgrades("KSR29");
  upgrades->_RangeButton();
  upgradePanel->setActive(false);
  EXPECT_EQ(pictures(), "0000000000") << "closing hides the pictures";

  openUpgrades("AK47");

  EXPECT_EQ(selectedFlags(), "1000");
  EXPECT_EQ(highlights(), "1000");
  EXPECT_EQ(pictures(), "0100000000");
  EXPECT_EQ(upgrades->weaponNameText->text, "AK47");
  EXPECT_FALSE(upgrades->burstParticleEffect->activeSelf());
  EXPECT_FALSE(upgrades->isShopButtonPressed);
}

TEST_F(WeaponUpgrades, EachTabSelectsItsStatAndHighlight) {
  openUpgrades("MK16");
  // Damage comes last because the panel opens on it; pressed first, it would pass without doing
  // anything.
  const std::vector<std::pair<Tab, const char*>> tabs = {
      {&WeaponUpgradeManager::_BurstButton, "0100"},
      {&WeaponUpgradeManager::_BulletButton, "0010"},
      {&WeaponUpgradeManager::_RangeButton, "0001"},
      {&WeaponUpgradeManager::_DamageButton, "1000"},
  };
  sounds();
  for (const auto& [tab, expected] : tabs) {
    SCOPED_TRACE(expected);
    std::invoke(tab, *upgrades);
    EXPECT_EQ(sounds(), Lines{"button"});
    EXPECT_EQ(selectedFlags(), expected);
    EXPECT_EQ(highlights(), expected);
  }
}

TEST_F(WeaponUpgrades, ANameOutsideTheCatalogueShowsItsTextAndSellsNothing) {
  prefs().setInt("CASH", 100000);
  // Opens a catalogue weapon first to leave a known price of 700 on the label. The same 700 seen
  // later then shows that the unknown name did not write a price.
  openUpgrades("AK47");
  ASSERT_EQ(price(), "700");
  upgradePanel->setActive(false);
  // A level under the misspelt name tells the two keys apart: the bar must read 2/5 from this one,
  // while the range level, which was not stored, reads as 0.
  prefs().setInt("Ak47DAMAGELEVEL", 2);

  openUpgrades("Ak47");

  EXPECT_EQ(upgrades->weaponNameText->text, "Ak47");
  EXPECT_EQ(barText(upgrades->damageFillBar), "2/5") << "levels are read under the stored name";
  EXPECT_EQ(barText(upgrades->rangeFillBar), "0/5");
  EXPECT_EQ(pictures(), "0000000000");
  EXPECT_EQ(price(), "700");
  EXPECT_TRUE(upgrades->upgradeButton->activeSelf());
  upgrades->_UpgradeButton();
  EXPECT_EQ(prefs().getInt("Ak47DAMAGELEVEL"), 2);
  EXPECT_EQ(prefs().getInt("CASH"), 100000);
}

TEST_F(WeaponUpgrades, TheEffectIsHiddenAFractionOfASecondAfterTheFirstOfQuickPurchases) {
  prefs().setInt("CASH", 100000);
  openUpgrades("AK47");
  upgrades->_UpgradeButton();
  EXPECT_TRUE(upgrades->burstParticleEffect->activeSelf());
  // The second purchase falls 0.1 s after the first. The effect is still on at 0.2 s and gone at
  // 0.3 s, when the second purchase is only 0.2 s old, so a later purchase does not restart the
  // delay.
  runFor(0.1);
  upgrades->_UpgradeButton();
  runFor(0.1);
  EXPECT_TRUE(upgrades->burstParticleEffect->activeSelf());
  runFor(0.1);  // 0.3 s after the first purchase
  EXPECT_FALSE(upgrades->burstParticleEffect->activeSelf());
  // Both purchases counted although the effect was still showing: level 1 at the start plus two
  // steps.
  EXPECT_EQ(prefs().getInt("AK47DAMAGELEVEL"), 3);
}

TEST_F(WeaponUpgrades, AShopOpenedOverThePanelPausesItAndTheReturnRedrawsIt) {
  prefs().setInt("GOLD", 10);
  openUpgrades("AK47");
  // Burst is chosen so that the reset to damage on the return can be seen, and its price of 50 is
  // more than the 10 gold available.
  upgrades->_BurstButton();
  ASSERT_EQ(price(), "50");

  upgrades->_UpgradeButton();

  ASSERT_TRUE(shown(goldShop));
  EXPECT_TRUE(shown(upgradePanel));
  EXPECT_FALSE(upgrades->isActiveAndEnabled());
  EXPECT_TRUE(upgrades->isShopButtonPressed);
  EXPECT_EQ(pictures(), "0000000000");
  EXPECT_EQ(price(), "50") << "the paused panel is left as it was";
  EXPECT_EQ(selectedFlags(), "0100");

  // Coming back enables the panel again, which selects damage, shows the picture and replaces the
  // 50 gold by the 700 cash of the first damage step on sale.
  menu->_BackFromGoldShopButton();

  EXPECT_TRUE(upgrades->isActiveAndEnabled());
  EXPECT_FALSE(upgrades->isShopButtonPressed);
  EXPECT_EQ(selectedFlags(), "1000");
  EXPECT_EQ(pictures(), "0100000000");
  EXPECT_EQ(price(), "700");
  EXPECT_TRUE(priced(false));
}

}  // namespace
