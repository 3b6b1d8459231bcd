/*
 * Checks the purchase rule that the shops share: compare the balance with the price, then either
 * write the goods and the reduced balance or open the shop of the missing currency. The fixture
 * supplies a bare menu with probes in place of the panel controllers. Refusals are checked for
 * what they leave untouched as well as for the shop they open.
 */
#include "game/menu/spending.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menu/menu_fixture.h"

namespace {

using menu::Afford;
using SpendingTest = menu_test::MenuFixture;

// At a price of 100, AtLeastPrice accepts 100 and refuses 99, while MoreThanPrice refuses 100 and
// needs 101.
TEST_F(SpendingTest, ABalanceEqualToThePriceIsEnoughExceptWhereMoreIsAsked) {
  struct Case {
    Afford rule;
    int balance;
    bool bought;
  };
  for (const Case& c : std::vector<Case>{{Afford::AtLeastPrice, 100, true},
                                         {Afford::AtLeastPrice, 99, false},
                                         {Afford::MoreThanPrice, 100, false},
                                         {Afford::MoreThanPrice, 101, true}}) {
    prefs().setInt("GOLD", c.balance);
    bool goodsWritten = false;
    EXPECT_EQ(menu::spend(
                  prefs(), "GOLD", 100, [&] { goodsWritten = true; }, c.rule),
              c.bought)
        << c.balance;
    EXPECT_EQ(goodsWritten, c.bought) << c.balance;
    EXPECT_EQ(prefs().getInt("GOLD"), c.bought ? c.balance - 100 : c.balance) << c.balance;
    // A refusal has opened the gold shop; closing it lets the next case begin from the menu.
    menu()._BackFromGoldShopButton();
  }
}

TEST_F(SpendingTest, ShortOfABalanceOpensItsShopOverThePanelAndWritesNothing) {
  menu()._WeaponShopButton();
  for (std::string key : {"CASH", "GOLD", "ENERGY"}) {
    // One short of the price of 5.
    prefs().setInt(key, 4);
    const std::string shop = key == "CASH"   ? "cashShopPanel"
                             : key == "GOLD" ? "goldShopPanel"
                                             : "energyShopPanel";
    EXPECT_FALSE(menu::spend(prefs(), key, 5, [&] { prefs().setInt("GRENADE", 99); })) << key;
    EXPECT_TRUE(shown(shop)) << key;
    EXPECT_TRUE(shown("weaponShopPanel")) << key;
    EXPECT_EQ(weaponShop.disables, 1) << key;  // paused once, while the first shop opened
    EXPECT_EQ(prefs().getInt(key), 4) << key;
    EXPECT_FALSE(prefs().has("GRENADE")) << key;
  }
}

TEST_F(SpendingTest, GoodsAreWrittenBeforeTheBalanceAndTheLabelsFollow) {
  prefs().setInt("CASH", 500);
  // Stays -1 if the goods callback never runs.
  int balanceWhileGoodsWritten = -1;
  ASSERT_TRUE(menu::spend(prefs(), "CASH", 200, [&] {
    balanceWhileGoodsWritten = prefs().getInt("CASH");
    prefs().setInt("AK47", 1);
  }));
  EXPECT_EQ(balanceWhileGoodsWritten, 500);
  EXPECT_EQ(prefs().getInt("AK47"), 1);
  EXPECT_EQ(prefs().getInt("CASH"), 300);
  EXPECT_EQ(label("CashText"), "300");
  EXPECT_FALSE(shown("cashShopPanel"));
}

}  // namespace
