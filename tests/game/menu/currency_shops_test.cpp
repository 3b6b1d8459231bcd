// The currency shops: opening over a panel, pausing its controller, the energy purchase, and
// rewards paid only on the host's word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_fixture.h"
#include "sounds_played.h"

namespace {

using menu::MainMenuManager;
using menu_test::MenuFixture;
using Handler = void (MainMenuManager::*)();
using Sounds = std::vector<std::string>;

struct ShopCase {
  const char* shop;
  Handler open;
  Handler back;
};
const std::vector<ShopCase> kShops = {
    {"cashShopPanel", &MainMenuManager::_CashShopButton, &MainMenuManager::_BackFromCashShopButton},
    {"goldShopPanel", &MainMenuManager::_GoldShopButton, &MainMenuManager::_BackFromGoldShopButton},
    {"energyShopPanel", &MainMenuManager::_EnergyShopButton,
     &MainMenuManager::_BackFromEnergyShopButton},
};

using CurrencyShopsTest = MenuFixture;

TEST_F(CurrencyShopsTest, AShopOverTheWeaponShopPausesItsControllerAndBackRefreshesIt) {
  menu()._WeaponShopButton();
  ASSERT_EQ(weaponShop.enables, 1);
  int expectedEnables = 1;
  for (const ShopCase& c : kShops) {
    soundsPlayed(engine);
    (menu().*c.open)();
    EXPECT_TRUE(shown(c.shop)) << c.shop;
    EXPECT_TRUE(shown("weaponShopPanel")) << c.shop;  // the panel stays underneath
    EXPECT_EQ(weaponShop.disables, expectedEnables) << c.shop;
    EXPECT_FALSE(shown("Character")) << c.shop;
    EXPECT_EQ(soundsPlayed(engine), Sounds{"button"}) << c.shop;

    (menu().*c.back)();
    ++expectedEnables;
    EXPECT_FALSE(shown(c.shop)) << c.shop;
    EXPECT_EQ(weaponShop.enables, expectedEnables) << c.shop;  // its enable step refreshes it
    EXPECT_FALSE(shown("Character")) << c.shop;  // only the main menu brings the figure back
    EXPECT_TRUE(soundsPlayed(engine).empty()) << c.shop;
  }
  EXPECT_EQ(briefing.enables + briefing.disables, 0);  // a hidden panel's controller is left alone
}

TEST_F(CurrencyShopsTest, AShopOverTheMainMenuShowsTheCharacterAgainOnBack) {
  for (const ShopCase& c : kShops) {
    (menu().*c.open)();
    EXPECT_FALSE(shown("Character")) << c.shop;
    (menu().*c.back)();
    EXPECT_TRUE(shown("Character")) << c.shop;
    EXPECT_TRUE(shown("mainMenuPanel")) << c.shop;
  }
  EXPECT_EQ(weaponShop.enables + weaponShop.disables, 0);
}

TEST_F(CurrencyShopsTest, EnergyPurchaseTakesFifteenGoldAndFourteenIsNotEnough) {
  struct Case {
    int gold;
    bool bought;
  };
  for (const Case& c : std::vector<Case>{{15, true}, {14, false}}) {
    prefs().setInt("GOLD", c.gold);
    prefs().setInt("ENERGY", 3);
    menu()._EnergyShopButton();
    host().takeNew();
    soundsPlayed(engine);

    menu()._BuyEnergyButton();
    EXPECT_EQ(host().takeNew(), std::vector<std::string>{"ChaPing"}) << c.gold;  // not waited for
    if (c.bought) {
      EXPECT_EQ(prefs().getInt("GOLD"), 0);
      EXPECT_EQ(prefs().getInt("ENERGY"), 53);
      EXPECT_EQ(label("GoldText"), "0");
      EXPECT_EQ(label("EnergyText"), "53");
      EXPECT_FALSE(shown("energyShopPanel"));
      EXPECT_TRUE(shown("mainMenuPanel"));
      EXPECT_TRUE(shown("Character"));
      EXPECT_EQ(soundsPlayed(engine), (Sounds{"bonus", "button"}));
    } else {
      EXPECT_EQ(prefs().getInt("GOLD"), 14);
      EXPECT_EQ(prefs().getInt("ENERGY"), 3);
      EXPECT_TRUE(shown("goldShopPanel"));
      EXPECT_TRUE(shown("energyShopPanel"));  // stays open beneath the gold shop
      menu()._BackFromGoldShopButton();
    }
  }
}

TEST_F(CurrencyShopsTest, BackFromTheGoldShopAlsoClosesTheEnergyShopBeneath) {
  prefs().setInt("GOLD", 0);
  menu()._EnergyShopButton();
  menu()._BuyEnergyButton();
  ASSERT_TRUE(shown("goldShopPanel"));
  menu()._BackFromGoldShopButton();
  EXPECT_FALSE(shown("goldShopPanel"));
  EXPECT_FALSE(shown("energyShopPanel"));
  EXPECT_TRUE(shown("mainMenuPanel"));
  EXPECT_TRUE(shown("Character"));
}

// Buying energy from the briefing leaves for the main menu with the briefing's controller still
// paused by the shop; it must come back to life when the briefing is shown again.
TEST_F(CurrencyShopsTest, LeavingAShopForTheMainMenuDoesNotLeaveTheBriefingSwitchedOff) {
  prefs().setInt("GOLD", 20);
  menu().ShowPanel(menu().missionSelectionPanel);
  menu()._EnergyShopButton();
  ASSERT_EQ(briefing.disables, 1);
  menu()._BuyEnergyButton();
  ASSERT_TRUE(shown("mainMenuPanel"));
  EXPECT_EQ(briefing.enables, 1);  // switched back on while hidden: no refresh of a hidden panel

  menu().ShowPanel(menu().missionSelectionPanel);
  EXPECT_EQ(briefing.enables, 2);
  EXPECT_TRUE(shown("missionSelectionPanel"));
}

struct RewardCase {
  Handler request;
  int kind;
  const char* balance;
  const char* label;
  int amount;
};
const std::vector<RewardCase> kRewards = {
    {&MainMenuManager::_FreeCashButton, 1, "CASH", "CashText", 10000},
    {&MainMenuManager::_FreeGoldButton, 2, "GOLD", "GoldText", 300},
    {&MainMenuManager::_FreeEnergyButton, 3, "ENERGY", "EnergyText", 50},
    {&MainMenuManager::_CashBundle01, 1, "CASH", "CashText", 10000},
    {&MainMenuManager::_CashBundle02, 1, "CASH", "CashText", 15000},
    {&MainMenuManager::_CashBundle03, 1, "CASH", "CashText", 20000},
    {&MainMenuManager::_GoldBundle01, 2, "GOLD", "GoldText", 200},
    {&MainMenuManager::_GoldBundle02, 2, "GOLD", "GoldText", 300},
    {&MainMenuManager::_GoldBundle03, 2, "GOLD", "GoldText", 500},
};

TEST_F(CurrencyShopsTest, EachRewardIsPaidOnlyWhenTheHostReportsTheVideoWatched) {
  for (const RewardCase& c : kRewards) {
    prefs().setInt(c.balance, 7);
    host().takeNew();
    soundsPlayed(engine);
    (menu().*c.request)();
    const std::string where = std::string(c.balance) + " +" + std::to_string(c.amount);
    EXPECT_EQ(host().takeNew(), std::vector<std::string>{"GameVideo1 " + std::to_string(c.kind)})
        << where;
    engine.runFrame(1.0 / 60);
    EXPECT_EQ(prefs().getInt(c.balance), 7) << where;  // nothing on the request side
    EXPECT_TRUE(soundsPlayed(engine).empty()) << where;

    videoWatched(c.kind % 3 + 1);  // another kind's success pays nothing here
    EXPECT_EQ(prefs().getInt(c.balance), 7) << where;

    videoWatched(c.kind);
    EXPECT_EQ(prefs().getInt(c.balance), 7 + c.amount) << where;
    EXPECT_EQ(label(c.label), std::to_string(7 + c.amount)) << where;
  }
}

TEST_F(CurrencyShopsTest, TheLatestRequestOfAKindDecidesWhatEachSuccessPays) {
  prefs().setInt("CASH", 0);
  menu()._CashShopButton();
  menu()._CashBundle01();
  menu()._CashBundle03();
  menu()._BackFromCashShopButton();  // a success after the shop closed still pays
  videoWatched(1);
  EXPECT_EQ(prefs().getInt("CASH"), 20000);
  EXPECT_EQ(label("CashText"), "20000");

  // Two presses before the first video ends: the second request takes the first one's place,
  // and a success answers it once.
  prefs().setInt("GOLD", 0);
  host().takeNew();
  menu()._FreeGoldButton();
  menu()._FreeGoldButton();
  EXPECT_EQ(host().takeNew(), (std::vector<std::string>{"GameVideo1 2", "GameVideo1 2"}));
  videoWatched(2);
  EXPECT_EQ(prefs().getInt("GOLD"), 300);
  videoWatched(2);
  EXPECT_EQ(prefs().getInt("GOLD"), 300);
}

// A host that repeats its success message (a retry, a double tap on its close button) pays one
// reward per request, whether the repeats come in one frame or over several.
TEST_F(CurrencyShopsTest, ARepeatedSuccessMessagePaysNothingMore) {
  struct Case {
    int frames, messagesPerFrame;
  };
  for (const Case& c : {Case{1, 100}, Case{3, 1}}) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames of " + std::to_string(c.messagesPerFrame));
    prefs().setInt("CASH", 0);
    menu()._FreeCashButton();
    for (int f = 0; f < c.frames; ++f) {
      for (int m = 0; m < c.messagesPerFrame; ++m)
        engine.hostMessages().post({"AndroidObj", "AdSuccessCallBack", "1"});
      engine.runFrame(1.0 / 60);
    }
    EXPECT_EQ(prefs().getInt("CASH"), 10000);
    EXPECT_EQ(label("CashText"), "10000");
  }
}

TEST_F(CurrencyShopsTest, FeedbackButtonsOnlyClick) {
  prefs().setInt("CASH", 5);
  engine.log().takeNew();
  soundsPlayed(engine);
  menu().CashActcall();
  menu().FreeEnergyActcall();
  EXPECT_EQ(soundsPlayed(engine), (Sounds{"button", "button"}));
  EXPECT_EQ(engine.log().takeNew(), std::vector<std::string>{"看视频得现金"});
  EXPECT_EQ(prefs().getInt("CASH"), 5);
}

}  // namespace
