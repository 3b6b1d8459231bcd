#include "game/kit/player_weapons.h"

#include <gtest/gtest.h>

#include "kit_scene.h"

namespace {

using kit_test::KitScene;
namespace keys = profile::keys;

TEST(Loadout, TheFirstWeaponFollowsTheLevelAndTheSniperTrial) {
  struct Case {
    int level, sniperPromotion, expectedFirst;
  };
  // Primary 3, secondary 8, scene's first weapon 1.
  const Case cases[] = {
      {1, 0, 3}, {4, 2, 3}, {6, 2, 3}, {0, 0, 3}, {31, 2, 3},  // not level 5: the primary
      {5, 2, 8},                                               // the trial: the secondary
      {5, 0, 1}, {5, 3, 1}, {5, 1, 1},                         // else the scene's choice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " promotion " << c.sniperPromotion);
    eng::Engine engine;
    engine.prefs().setInt(keys::PrimaryWeapon, 3);
    engine.prefs().setInt(keys::SecondaryWeapon, 8);
    engine.prefs().setInt(keys::SelectedLevelIndex, c.level);
    engine.prefs().setInt(keys::SniperPromotion, c.sniperPromotion);
    kit::Loadout loadout = kit::readLoadout(engine.prefs(), 1);
    EXPECT_EQ(loadout.primaryWeapon, 3);
    EXPECT_EQ(loadout.secondaryWeapon, 8);
    EXPECT_EQ(loadout.firstWeapon, c.expectedFirst);
  }
}

std::vector<int> carried(KitScene& s) {
  std::vector<int> numbers;
  for (int n = 1; n <= 10; ++n)
    if (s.weapon(n).haveWeapon) numbers.push_back(n);
  return numbers;
}

TEST(Loadout, ThePlayerCarriesThePrimaryAndSecondaryAndDrawsTheFirst) {
  KitScene s;
  s.loadout(2, 7, 3);
  s.frames(1);
  EXPECT_EQ(carried(s), (std::vector<int>{2, 7}));
  EXPECT_EQ(s.weapons().currentWeapon, 2);
  EXPECT_EQ(s.player().weaponInHand(), 2);
  // Only the weapon in hand is out.
  for (int n = 1; n <= kit::PlayerWeapons::kGrenadePosition; ++n)
    EXPECT_EQ(s.weapon(n).object().activeSelf(), n == 2) << n;
  EXPECT_TRUE(s.weapon(kit::PlayerWeapons::kGrenadePosition).isGrenade());
}

TEST(Loadout, LevelFiveWithTheSniperTrialStartsWithTheSecondaryInHand) {
  KitScene s;
  s.loadout(1, 9, 5);
  s.engine.prefs().setInt(keys::SniperPromotion, 2);
  s.frames(1);
  EXPECT_EQ(s.player().weaponInHand(), 9);
}

TEST(Loadout, EqualPrimaryAndSecondaryMarkOneWeapon) {
  KitScene s;
  s.loadout(4, 4);
  s.frames(1);
  EXPECT_EQ(carried(s), (std::vector<int>{4}));
  EXPECT_EQ(s.player().weaponInHand(), 4);
}

// Level 5 without the accepted trial keeps the scene's first weapon (1), which the player need
// not carry: position 0, the carried primary weapon, is drawn instead, never the grenade.
TEST(Loadout, WithoutTheFirstWeaponThePlayerDrawsTheCarriedPrimaryWeapon) {
  struct Case {
    int primary, secondary, sniperPromotion, expectedInHand;
  };
  const Case cases[] = {
      {3, 8, 0, 3}, {5, 6, 3, 5}, {2, 7, 1, 2},  // the scene's MP5 is not carried
      {1, 8, 0, 1},                              // it is
      {3, 8, 2, 8},                              // the trial still opens with the lent rifle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "primary " << c.primary << " promotion " << c.sniperPromotion);
    KitScene s;
    s.loadout(c.primary, c.secondary, 5);
    s.engine.prefs().setInt(keys::SniperPromotion, c.sniperPromotion);
    s.frames(1);
    EXPECT_EQ(s.player().weaponInHand(), c.expectedInHand);
    EXPECT_EQ(s.weapons().currentWeapon, c.expectedInHand);
    EXPECT_TRUE(s.weapon(c.expectedInHand).object().activeSelf());
    EXPECT_FALSE(s.weapons().grenade()->object().activeSelf());
  }
}

TEST(Loadout, OnlyCarriedWeaponsCanBeDrawn) {
  KitScene s;
  s.loadout(1, 6);
  s.frames(1);
  EXPECT_FALSE(s.weapons().draw(3));
  s.frames(1);
  EXPECT_EQ(s.player().weaponInHand(), 1);
  s.holdWeaponKey(6);
  s.frames(1);
  EXPECT_EQ(s.player().weaponInHand(), 6);
  EXPECT_FALSE(s.weapon(1).object().activeSelf());
}

}  // namespace
