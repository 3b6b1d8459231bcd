/*
 * Drives the mission briefing through the real menu scene: each test seeds the stored profile,
 * opens a briefing from the level list, presses its buttons and reads back the stored values,
 * labels, panels and sounds. The profile has to be seeded before the briefing opens, since the
 * labels and weapon displays are filled in at that point. The later tests follow a paid start
 * frame by frame until the mission scene loads, and a weapon loan from its offer to its return.
 * Profile values persist across menu restarts within one test, so looped cases set again what they
 * depend on.
 */
#include "game/campaign/mission_selection_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/profile/keys.h"
#include "game/profile/weapon_catalogue.h"
#include "menu_scene_fixture.h"

namespace {

namespace keys = profile::keys;
using campaign::MissionSelectionManager;

// Gives each test a known loadout, MP5 as number 1 and AS50 as number 6, and starts the menu on
// it. Tests that want a loan offer set its promotion key back to 0 themselves.
struct BriefingTest : campaign_test::MenuSceneFixture {
  void SetUp() override {
    // The profile is written before startMenu, so the menu's own start already sees these weapons.
    prefs().setString(keys::PrimaryEquippedWeapon, "MP5");
    prefs().setInt(keys::PrimaryWeapon, 1);
    prefs().setString(keys::SecondaryEquippedWeapon, "AS50");
    prefs().setInt(keys::SecondaryWeapon, 6);
    // The loan offers have been made, so a briefing shows straight away.
    prefs().setInt(keys::AssaultPromotion, 1);
    prefs().setInt(keys::SniperPromotion, 1);
    startMenu();
  }

  // Picks an unlocked level in the level list.
  void openBriefing(int level) {
    // A locked level would be recorded as the pick but leave the list showing, so the level is
    // unlocked first.
    prefs().setInt(keys::level(level), 1);
    menu()._PlayButton();
    levels()._LevelButton(level);
    // A failed ASSERT here ends just this helper. The calling test carries on, so later failures
    // in it may only be consequences.
    ASSERT_TRUE(shown(menu().missionSelectionPanel));
    // Drops the clicks made on the way in, so a test's next newSounds call reports its own presses
    // alone.
    newSounds();
  }
  // The weapons whose displays show in a slot.
  static std::vector<std::string> displayed(const std::vector<eng::ObjectRef>& displays) {
    std::vector<std::string> names;
    // Names come out in catalogue order. A display counts only when it and its parents are active,
    // so the list is also empty while the whole panel is hidden. A display list shorter than the
    // catalogue makes at() throw.
    for (const profile::WeaponEntry& weapon : profile::allWeapons())
      if (shown(displays.at(weapon.catalogueIndex))) names.emplace_back(weapon.name);
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(BriefingTest, ShowsTheMissionNumberObjectivesWeaponsAndSupplies) {
  prefs().setInt(keys::Grenade, 4);
  prefs().setInt(keys::HealthKit, 2);
  openBriefing(1);
  MissionSelectionManager& b = briefing();
  EXPECT_EQ(text(b.missionNumberText), "任务 1");
  EXPECT_EQ(text(b.firstObjectiveText), "击败敌人");
  EXPECT_EQ(text(b.secondObjectiveText), "目标时间：4：30");
  EXPECT_EQ(text(b.thirdObjectiveText), "超过60％的生命值");
  EXPECT_EQ(displayed(b.primaryWeapons), Names{"MP5"});
  EXPECT_EQ(displayed(b.secondaryWeapons), Names{"AS50"});
  EXPECT_EQ(text(b.grenadeAmountText), "4");
  EXPECT_EQ(text(b.healthKitAmountText), "2");
}

TEST_F(BriefingTest, PriceLabelsSayWhatTheButtonsCharge) {
  openBriefing(1);
  eng::Object& panel = *menu().missionSelectionPanel.get();
  // Reads the label placed under the button in the scene, so a price changed in the code but not
  // in the scene, or the other way round, can be noticed here.
  auto price = [&](const char* button) {
    return panel.child(std::string(button) + "/PriceText")->get<eng::Text>()->text;
  };
  EXPECT_EQ(price("BuyGrenadeButton"), "300 CASH");
  EXPECT_EQ(price("BuyHealthKitButton"), "30 GOLD");
  EXPECT_EQ(price("StartButton"), "5 ENERGY");
}

TEST_F(BriefingTest, AnUnknownLevelKeepsTheLastTwoObjectiveLines) {
  openBriefing(3);
  // Changes the pick behind the open briefing, because the level list has no button for 31.
  // InitMissions then rewrites the number and first line, while the other two still hold level 3's
  // text.
  prefs().setInt(keys::SelectedLevelIndex, 31);
  briefing().InitMissions();
  EXPECT_EQ(text(briefing().missionNumberText), "任务 31");
  EXPECT_EQ(text(briefing().firstObjectiveText), "击败敌人");
  EXPECT_EQ(text(briefing().secondObjectiveText), "目标时间: 3:30");
  EXPECT_EQ(text(briefing().thirdObjectiveText), "4个爆头");
}

TEST_F(BriefingTest, AnEquippedNameOutsideTheCatalogueShowsNoWeapon) {
  // Differs from the catalogue's MP5 by case alone, which shows that the lookup is case-sensitive.
  // The empty name in the other slot must match nothing either.
  prefs().setString(keys::PrimaryEquippedWeapon, "mp5");
  prefs().setString(keys::SecondaryEquippedWeapon, "");
  openBriefing(1);
  EXPECT_EQ(displayed(briefing().primaryWeapons), Names{});
  EXPECT_EQ(displayed(briefing().secondaryWeapons), Names{});
}

TEST_F(BriefingTest, SwapExchangesTheNameAndNumberPairsAndTwoSwapsRestoreThem) {
  openBriefing(1);
  MissionSelectionManager& b = briefing();
  // Name and number have to move together: after one swap the primary slot holds AS50 with 6 and
  // the secondary MP5 with 1. A mixed pair would describe two different weapons.
  b._SwitchButton();
  EXPECT_EQ(prefs().getString(keys::PrimaryEquippedWeapon), "AS50");
  EXPECT_EQ(prefs().getInt(keys::PrimaryWeapon), 6);
  EXPECT_EQ(prefs().getString(keys::SecondaryEquippedWeapon), "MP5");
  EXPECT_EQ(prefs().getInt(keys::SecondaryWeapon), 1);
  // The label flips with each swap, from Primary to Secondary and back, whichever weapons are in
  // the slots.
  EXPECT_EQ(text(b.selectedWeaponText), "Secondary");
  EXPECT_EQ(displayed(b.primaryWeapons), Names{"AS50"});
  EXPECT_EQ(displayed(b.secondaryWeapons), Names{"MP5"});

  b._SwitchButton();
  EXPECT_EQ(prefs().getString(keys::PrimaryEquippedWeapon), "MP5");
  EXPECT_EQ(prefs().getInt(keys::PrimaryWeapon), 1);
  EXPECT_EQ(prefs().getString(keys::SecondaryEquippedWeapon), "AS50");
  EXPECT_EQ(prefs().getInt(keys::SecondaryWeapon), 6);
  EXPECT_EQ(text(b.selectedWeaponText), "Primary");
  EXPECT_EQ(displayed(b.primaryWeapons), Names{"MP5"});
  // One click for each of the two swaps, as openBriefing had already emptied the list.
  EXPECT_EQ(newSounds(), (Names{"button", "button"}));
}

TEST_F(BriefingTest, UpgradeButtonsOpenTheUpgradesForTheirSlotsWeapon) {
  openBriefing(1);
  briefing()._UpgradeSecondaryWeaponButton();
  // The upgrade panel learns its weapon through this key, so the second half of the test must see
  // it overwritten with MP5.
  EXPECT_EQ(prefs().getString(keys::SelectedWeaponForUpgrade), "AS50");
  EXPECT_TRUE(shown(menu().weaponUpgradePanel));
  EXPECT_FALSE(shown(menu().missionSelectionPanel));
  EXPECT_EQ(newSounds(), Names{});  // the secondary one is silent

  openBriefing(1);
  briefing()._UpgradePrimaryWeaponButton();
  EXPECT_EQ(prefs().getString(keys::SelectedWeaponForUpgrade), "MP5");
  EXPECT_TRUE(shown(menu().weaponUpgradePanel));
  EXPECT_EQ(newSounds(), Names{"button"});
}

// One supply purchase: enough of the currency buys one, one short opens that currency's shop.
struct SupplyCase {
  // Pointers to members let one loop press different buttons and look at different shop panels.
  void (MissionSelectionManager::*buy)();
  std::string_view balanceKey;
  int balance;
  std::string_view supplyKey;
  bool bought;
  // Null for a purchase that succeeds, so it may be dereferenced only when bought is false.
  eng::ObjectRef menu::MainMenuManager::*shopOpened;
};

TEST_F(BriefingTest, SuppliesAreBoughtWithEnoughCurrencyElseItsShopOpens) {
  using M = MissionSelectionManager;
  using Menu = menu::MainMenuManager;
  // Each pair straddles a price: 300 cash buys a grenade and 299 does not, 30 gold buys a health
  // kit and 29 does not.
  const std::vector<SupplyCase> cases = {
      {&M::_BuyGrenadeButton, keys::Cash, 300, keys::Grenade, true, nullptr},
      {&M::_BuyGrenadeButton, keys::Cash, 299, keys::Grenade, false, &Menu::cashShopPanel},
      {&M::_BuyHealthKitButton, keys::Gold, 30, keys::HealthKit, true, nullptr},
      {&M::_BuyHealthKitButton, keys::Gold, 29, keys::HealthKit, false, &Menu::goldShopPanel},
  };
  for (const SupplyCase& c : cases) {
    SCOPED_TRACE(std::string(c.supplyKey) + " with " + std::to_string(c.balance));
    // Set anew for each case, as the previous one may have spent the balance and raised the
    // supply.
    prefs().setInt(c.balanceKey, c.balance);
    prefs().setInt(c.supplyKey, 2);
    openBriefing(1);
    (briefing().*c.buy)();
    // The winning balances equal the price exactly, so a purchase leaves 0, while a refused one
    // leaves 299 or 29.
    const bool tookTheBalance = prefs().getInt(c.balanceKey) == 0;
    EXPECT_EQ(tookTheBalance, c.bought);
    EXPECT_EQ(prefs().getInt(c.supplyKey), c.bought ? 3 : 2);
    if (c.bought) {
      // Both the supply count and the menu's balance label must refresh at once, without the
      // briefing being reopened.
      const auto& counts = c.supplyKey == keys::Grenade ? briefing().grenadeAmountText
                                                        : briefing().healthKitAmountText;
      EXPECT_EQ(text(counts), "3");
      const auto& balance = c.balanceKey == keys::Cash ? menu().cashText : menu().goldText;
      EXPECT_EQ(text(balance), "0");
    } else {
      EXPECT_EQ(prefs().getInt(c.balanceKey), c.balance);
      EXPECT_TRUE(shown(menu().*c.shopOpened));
      // The next case starts again from the main menu's play button.
      menu().ShowPanel(menu().mainMenuPanel);  // leaves the shop
    }
  }
}

TEST_F(BriefingTest, StartPaysFiveEnergyPlaysTheAnimationThenLoadsTheMission) {
  // Exactly the price of one start, so the balance ends at 0 and a comparison that demanded more
  // than 5 would fail.
  prefs().setInt(keys::Energy, 5);
  openBriefing(1);
  briefing()._StartButton();
  EXPECT_EQ(prefs().getInt(keys::Energy), 0);
  EXPECT_EQ(text(menu().energyText), "0");
  EXPECT_TRUE(shown(briefing().energyAnim));
  EXPECT_EQ(host().calls().back(), "ChaPing");  // the interstitial, in the same frame
  const eng::ObjectRef loadingPanel = briefing().loadingPanel;

  // Rounds up to 29 frames of 1/60 s, about 0.483 s. The single frame that follows makes 30, which
  // is 0.5 s and the moment the animation gives way to the loading panel.
  runFor(0.48);
  EXPECT_TRUE(shown(briefing().energyAnim));
  EXPECT_FALSE(shown(loadingPanel));
  runFor(campaign_test::kFrame);  // 0.5 s in
  // Asks for the animation's own flag, since shown() would also be false if merely a parent were
  // hidden.
  EXPECT_FALSE(briefing().energyAnim->activeSelf());
  EXPECT_TRUE(shown(loadingPanel));
  EXPECT_FALSE(shown(menu().missionSelectionPanel));

  // The loading panel stays up 0.44 s before the mission replaces the menu.
  runFor(0.43);
  // 0.43 s rounds up to 26 frames, about 0.433 s and still short of 0.44. The next call adds 3
  // frames, reaching about 0.483 s.
  EXPECT_EQ(engine.scenes().activeName(), scenes::kMainMenu);
  runFor(0.04);
  EXPECT_EQ(engine.scenes().activeName(), scenes::kGame);
}

TEST_F(BriefingTest, StartWithoutEnoughEnergyOpensTheEnergyShopAndSpendsNothing) {
  prefs().setInt(keys::Energy, 4);
  openBriefing(1);
  // Opening the menu may already have called the host, so the test compares against a count
  // instead of expecting none.
  const size_t hostCalls = host().calls().size();
  briefing()._StartButton();
  EXPECT_EQ(prefs().getInt(keys::Energy), 4);
  EXPECT_TRUE(shown(menu().energyShopPanel));
  EXPECT_FALSE(briefing().energyAnim->activeSelf());
  EXPECT_EQ(host().calls().size(), hostCalls);
  // Longer than the animation and loading delay together (0.94 s), so a start wrongly set going
  // would have left the menu by now.
  runFor(1.0);
  EXPECT_EQ(engine.scenes().activeName(), scenes::kMainMenu);
}

// It only clicks, like every button press.
TEST_F(BriefingTest, APressWhileTheStartIsUnderWayOnlyClicks) {
  // Enough for four starts, so a second charge would go through and show as 10 instead of being
  // refused for lack of energy.
  prefs().setInt(keys::Energy, 20);
  openBriefing(1);
  const size_t hostCalls = host().calls().size();
  briefing()._StartButton();
  runFor(0.2);
  newSounds();
  briefing()._StartButton();  // during the energy animation
  EXPECT_EQ(prefs().getInt(keys::Energy), 15);
  EXPECT_EQ(newSounds(), Names{"button"});

  // Brings the total to 0.55 s, past the animation's 0.5 s but before the scene changes at about
  // 0.94 s.
  runFor(0.35);
  ASSERT_TRUE(shown(briefing().loadingPanel));
  briefing()._StartButton();  // while the loading panel shows
  EXPECT_EQ(prefs().getInt(keys::Energy), 15);
  EXPECT_EQ(newSounds(), Names{"button"});
  // One host call for the first tap, and none for the two ignored ones.
  EXPECT_EQ(host().calls().size(), hostCalls + 1);

  runFor(0.5);
  EXPECT_EQ(engine.scenes().activeName(), scenes::kGame);
}

// The 5 energy are paid at the first tap: walking away during the half-second animation would
// lose them, so the briefing stays until the mission loads.
TEST_F(BriefingTest, APaidStartCannotBeWalkedAwayFrom) {
  prefs().setInt(keys::Energy, 20);
  openBriefing(1);
  briefing()._StartButton();
  runFor(0.2);
  // Tries three ways out in a row during the animation: back to the list, WeaponActcall and an
  // upgrade button. Each must leave the briefing showing.
  briefing()._BackToLevelSelection();
  briefing().WeaponActcall();
  briefing()._UpgradePrimaryWeaponButton();
  EXPECT_TRUE(shown(briefing().object()));
  EXPECT_FALSE(shown(briefing().levelSelectionPanel));
  // The ignored presses must not cancel the start either: it is paid once and still reaches the
  // mission.
  runFor(1.0);
  EXPECT_EQ(prefs().getInt(keys::Energy), 15);
  EXPECT_EQ(engine.scenes().activeName(), scenes::kGame);
}

// Each level's loan: the weapon, the slot it fills and the keys that keep the player's own.
struct TrialCase {
  int level;
  // Stored progress of the offer: 0 before it is made, 1 once it has been shown, 2 once it is
  // accepted.
  std::string_view stateKey;
  eng::ObjectRef MissionSelectionManager::*offer;
  std::string_view lent;
  int lentNumber;
  // The slot keys hold what is equipped now. The saved keys hold the player's own pair until the
  // next menu start puts it back.
  std::string_view slotName, slotNumber, savedName, savedNumber;
  std::vector<eng::ObjectRef> MissionSelectionManager::*slotDisplays;
  // Differs from the weapons SetUp equips, so a restore that fell back on the starting loadout
  // would be caught.
  std::string_view own;
  int ownNumber;
};

const std::vector<TrialCase>& trialCases() {
  using M = MissionSelectionManager;
  // Built on the first call and kept for the program's life, so the returned reference stays valid
  // in both tests that use it.
  static const std::vector<TrialCase> cases = {
      {2, keys::AssaultPromotion, &M::assualtPromotionPanel, "MK16", 5, keys::PrimaryEquippedWeapon,
       keys::PrimaryWeapon, keys::PreviousPrimaryEquippedWeapon, keys::PreviousPrimaryWeapon,
       &M::primaryWeapons, "AK47", 2},
      {5, keys::SniperPromotion, &M::sniperPromotionPanel, "DragonOv", 9,
       keys::SecondaryEquippedWeapon, keys::SecondaryWeapon, keys::PreviousSecondaryEquippedWeapon,
       keys::PreviousSecondaryWeapon, &M::secondaryWeapons, "KSR29", 8},
  };
  return cases;
}

TEST_F(BriefingTest, AcceptedLoanLendsTheUpgradedWeaponForOneMission) {
  for (const TrialCase& c : trialCases()) {
    SCOPED_TRACE(std::string(c.lent));
    // Undoes SetUp's 1, which would suppress the offer.
    prefs().setInt(c.stateKey, 0);
    prefs().setString(c.slotName, std::string(c.own));
    prefs().setInt(c.slotNumber, c.ownNumber);
    openBriefing(c.level);
    MissionSelectionManager& b = briefing();
    // Already 1 before the player answers, so leaving the offer unanswered also uses it up.
    EXPECT_EQ(prefs().getInt(c.stateKey), 1);
    EXPECT_TRUE(shown(b.*c.offer));
    // No weapon shows in either slot while the offer is up. They appear once it is answered.
    EXPECT_EQ(displayed(b.primaryWeapons), Names{});
    EXPECT_EQ(displayed(b.secondaryWeapons), Names{});

    b._FreeButton();
    EXPECT_FALSE(shown(b.*c.offer));
    EXPECT_EQ(prefs().getInt(c.stateKey), 2);
    EXPECT_EQ(prefs().getString(c.slotName), c.lent);
    EXPECT_EQ(prefs().getInt(c.slotNumber), c.lentNumber);
    EXPECT_EQ(prefs().getString(c.savedName), c.own);
    EXPECT_EQ(prefs().getInt(c.savedNumber), c.ownNumber);
    // The loan writes all three upgrade levels under the lent weapon's own name, and these are not
    // undone when the loan ends.
    for (auto stat :
         {profile::UpgradeStat::Damage, profile::UpgradeStat::Bullets, profile::UpgradeStat::Range})
      EXPECT_EQ(prefs().getInt(profile::upgradeLevelKey(c.lent, stat)), 5);
    // The plain weapon name is the ownership key. If the loan set it, the weapon would stay with
    // the player.
    EXPECT_FALSE(prefs().has(std::string(c.lent)));  // lent, not owned
    EXPECT_EQ(displayed(b.*c.slotDisplays), Names{std::string(c.lent)});
    EXPECT_EQ(text(b.missionNumberText), "任务 " + std::to_string(c.level));

    // The next menu start gives the player's own weapon back; the upgrades stay.
    startMenu();
    // Name and number both return, so the slot again describes a single weapon.
    EXPECT_EQ(prefs().getString(c.slotName), c.own);
    EXPECT_EQ(prefs().getInt(c.slotNumber), c.ownNumber);
    EXPECT_EQ(prefs().getInt(profile::upgradeLevelKey(c.lent, profile::UpgradeStat::Damage)), 5);
  }
}

TEST_F(BriefingTest, DeclinedLoanIsNotOfferedAgain) {
  for (const TrialCase& c : trialCases()) {
    SCOPED_TRACE(std::string(c.lent));
    prefs().setInt(c.stateKey, 0);
    openBriefing(c.level);
    briefing()._CloseButton();
    EXPECT_FALSE(shown(briefing().*c.offer));
    // Stays at 1 and does not reach 2, which is how a declined loan differs from an accepted one.
    EXPECT_EQ(prefs().getInt(c.stateKey), 1);
    EXPECT_EQ(displayed(briefing().primaryWeapons), Names{"MP5"});
    EXPECT_EQ(text(briefing().missionNumberText), "任务 " + std::to_string(c.level));

    briefing()._BackToLevelSelection();
    // Picks the same level again, so the missing offer is due to the stored state and not to the
    // level.
    levels()._LevelButton(c.level);
    EXPECT_FALSE(shown(briefing().*c.offer));
    EXPECT_EQ(displayed(briefing().secondaryWeapons), Names{"AS50"});
  }
}

TEST_F(BriefingTest, AcceptWithoutAnOfferShowingLendsNothing) {
  // Level 5 is the one with the sniper loan, but SetUp has marked it as already offered, so no
  // panel shows.
  openBriefing(5);
  briefing()._FreeButton();
  EXPECT_EQ(prefs().getString(keys::SecondaryEquippedWeapon), "AS50");
  // Checks that the key is absent: a saved weapon written here would mean the loan had partly run.
  EXPECT_FALSE(prefs().has(keys::PreviousSecondaryEquippedWeapon));
  EXPECT_EQ(prefs().getInt(keys::SniperPromotion), 1);
}

}  // namespace
