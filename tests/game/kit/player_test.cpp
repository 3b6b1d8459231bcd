#include "game/kit/player.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "kit_scene.h"

namespace {

using kit_test::KitScene;

int callsOf(eng::Engine& engine, const std::string& method) {
  const auto& calls = dynamic_cast<eng::RecordingHost&>(engine.host()).calls();
  return static_cast<int>(std::count_if(
      calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(method, 0) == 0; }));
}

struct PlayerScene : KitScene {
  mission::GameManager& gm = addGameManager();
  PlayerScene() {
    loadout(1, 6);
    frames(1);
  }
};

TEST(PlayerHits, EachHitLowersHitPointsAndTheHealthBar) {
  PlayerScene s;
  s.player().takeHit(30);
  EXPECT_FLOAT_EQ(s.player().hitPoints, 70);
  EXPECT_FLOAT_EQ(s.gm.healthFillImage->fillAmount(), 0.7f);
  s.player().takeHit(69.5f);
  EXPECT_FLOAT_EQ(s.player().hitPoints, 0.5f);  // below 1: that was fatal
  EXPECT_FLOAT_EQ(s.gm.healthFillImage->fillAmount(), 0.005f);
}

TEST(PlayerHits, TheFatalHitShowsAnInterstitialLogsAndStartsTheFailureOnThePlayer) {
  PlayerScene s;
  s.player().takeHit(100);
  EXPECT_FALSE(s.player().alive());
  EXPECT_EQ(callsOf(s.engine, "ChaPing"), 1);
  const auto& log = s.engine.log().all();
  EXPECT_NE(std::find(log.begin(), log.end(), "失败"), log.end());
  EXPECT_TRUE(s.gm.isLevelFail);
  s.frames(40);  // the failure's half second
  EXPECT_TRUE(s.gm.levelFailPanel->activeSelf());
  EXPECT_EQ(s.engine.time().timeScale(), 0);

  // A dead player takes no further hits and dies only once.
  s.player().takeHit(10);
  EXPECT_FLOAT_EQ(s.player().hitPoints, 0);
  EXPECT_EQ(callsOf(s.engine, "ChaPing"), 1);
}

TEST(PlayerHits, TheFailureSequenceBelongsToThePlayersObject) {
  PlayerScene s;
  s.player().takeHit(100);
  s.player().object().setActive(false);  // its sequences stop with it
  s.frames(40);
  EXPECT_FALSE(s.gm.levelFailPanel->activeSelf());
}

TEST(Scope, OnlySniperWeaponsDriveTheOverlayEveryFrame) {
  struct Case {
    int inHand;
    bool aim;
    bool overlayShown;
  };
  // The overlay starts shown so that a missing call is seen as well as a wrong one.
  const Case cases[] = {
      {6, true, true},    {7, false, false}, {9, true, true},
      {10, false, false}, {1, true, true},   {5, false, true},  // assault weapons leave it alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "weapon " << c.inHand << (c.aim ? " aimed" : ""));
    KitScene s;
    mission::GameManager& gm = s.addGameManager();
    s.loadout(c.inHand <= 5 ? c.inHand : 1, c.inHand > 5 ? c.inHand : 6);
    s.holdWeaponKey(c.inHand);
    s.frames(2);
    gm.scopeImage.owner()->setActive(true);
    s.held().aim = c.aim;
    s.frames(1);
    EXPECT_EQ(s.player().weaponInHand(), c.inHand);
    EXPECT_EQ(gm.scopeImage.owner()->activeSelf(), c.overlayShown);
  }
}

TEST(Scope, ZoomNarrowsTheViewAndShowsTheRifleSScope) {
  KitScene s;
  mission::GameManager& gm = s.addGameManager();
  s.loadout(1, 9);
  s.holdWeaponKey(9);
  s.held().aim = true;
  s.frames(2);
  EXPECT_EQ(gm.scopeSprite->sprite, "scope-DragonOv");
  eng::Camera* camera = s.rig.mainCamera->get<eng::Camera>();
  EXPECT_FLOAT_EQ(camera->fieldOfView, s.weapon(9).zoomFieldOfView);
  s.held().aim = false;
  s.frames(1);
  EXPECT_FALSE(gm.scopeImage.owner()->activeSelf());
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
}

// The overlay follows the zoom of the weapon in hand: a rifle put away zoomed takes its scope
// down and gives the crosshair back, whatever is drawn next.
TEST(Scope, PuttingAZoomedRifleAwayTakesItsScopeDown) {
  for (int next : {1, kit::PlayerWeapons::kGrenadePosition}) {
    SCOPED_TRACE(next);
    KitScene s;
    mission::GameManager& gm = s.addGameManager();
    eng::Object& crossHair = s.engine.createObject("crossHair");
    gm.scopes = {crossHair};
    s.loadout(1, 7);
    s.holdWeaponKey(7);
    s.held().aim = true;
    s.frames(2);
    ASSERT_TRUE(gm.scopeImage.owner()->activeSelf());
    ASSERT_FALSE(crossHair.activeSelf());

    // The zoom control still held; the grenade has no key of its own.
    s.holdWeaponKey(next == 1 ? 1 : 0);
    if (next != 1) s.weapons().draw(next);
    s.frames(2);
    EXPECT_NE(s.weapons().inHand(), &s.weapon(7));
    EXPECT_FALSE(s.weapons().zoomed);
    EXPECT_FALSE(gm.scopeImage.owner()->activeSelf());
    EXPECT_TRUE(crossHair.activeSelf());
  }
}

}  // namespace
