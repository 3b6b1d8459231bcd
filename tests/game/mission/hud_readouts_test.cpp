// The HUD's readouts on the real mission scene: time left, rounds in the weapon, the hit marker
// and the damage arc.
#include "game/mission/hud_readouts.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/kit/player.h"
#include "game/kit/player_weapons.h"
#include "game/kit/weapon.h"
#include "game/mission/game_manager.h"
#include "game/profile/keys.h"
#include "scenes/scenes.h"

namespace mission_test {
namespace {

// Brings up the real game scene before a test body runs: the level and the two weapons go into the
// preferences, then the scene is loaded and two frames pass. The tests change the player, the
// weapon or the manager directly and run a further frame so that the readouts can catch up.
struct HudReadoutsTest : ::testing::Test {
  eng::Engine engine;
  HudReadoutsTest() {
    scenes::registerAll(engine.scenes());
    engine.prefs().setInt(profile::keys::SelectedLevelIndex, 2);
    engine.prefs().setInt(profile::keys::PrimaryWeapon, 1);
    engine.prefs().setInt(profile::keys::SecondaryWeapon, 6);
    engine.scenes().load(scenes::kGame);
    engine.applySceneLoad();
    engine.runFrame(1.0 / 60);
    engine.runFrame(1.0 / 60);
  }
  mission::HudReadouts& hud() { return *engine.findComponent<mission::HudReadouts>(); }
  kit::Player& player() { return *engine.findComponent<kit::Player>(); }
};

TEST_F(HudReadoutsTest, TimeLeftAndRoundsInTheWeapon) {
  mission::GameManager& manager = *mission::GameManager::Instance.get();
  manager.remainingTime = 187.2f;
  engine.runFrame(1.0 / 60);
  // The seconds are rounded up: 187.2 counts as 188, which is 3 minutes and 8 seconds.
  EXPECT_EQ(hud().timeText->text, "3:08");
  manager.remainingTime = -4;  // over time: the clock stops at nothing left
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(hud().timeText->text, "0:00");

  kit::Weapon* weapon = player().sibling<kit::PlayerWeapons>()->inHand();
  ASSERT_NE(weapon, nullptr);
  weapon->bulletsLeft = 7;
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(hud().ammoText->text, "7 / " + std::to_string(weapon->bulletsPerClip));
  weapon->reload();
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(hud().ammoText->text, "RELOADING");
}

TEST_F(HudReadoutsTest, AHitMarkerFlashesWhenAShotStrikes) {
  EXPECT_FALSE(hud().hitMarker->activeSelf());
  player().lastStrikeAt = engine.time().realTime();
  engine.runFrame(1.0 / 60);
  EXPECT_TRUE(hud().hitMarker->activeSelf());
  // These frames bring the time since the strike to about 0.35 s, by which point the marker must
  // be off again.
  for (int i = 0; i < 20; ++i) engine.runFrame(1.0 / 60);
  EXPECT_FALSE(hud().hitMarker->activeSelf());
}

TEST_F(HudReadoutsTest, TheDamageArcTurnsTowardsTheShooterAndFades) {
  const eng::Transform& body = player().object().transform();
  const eng::Vec3 right = body.right(), ahead = body.forward();
  struct Case {
    eng::Vec3 from;
    float turn;  // the arc's z turn: 0 at the top, negative clockwise
  };
  const Case cases[] = {{ahead * 10, 0}, {right * 10, -90}, {right * -10, 90}, {ahead * -10, 180}};
  for (const Case& c : cases) {
    // The hits come a frame apart, so from the second case on the one arc has to swing from the
    // last shooter to the newest.
    player().takeHit(1, body.position() + c.from);
    engine.runFrame(1.0 / 60);
    ASSERT_TRUE(hud().damageArc->activeSelf());
    float turn = hud().damageArc->transform().localEulerAngles().z;
    // The angle may be read a full turn away, such as 270 for -90; the remainder takes that
    // difference of 360 down to 0.
    turn = std::remainder(turn - c.turn, 360.0f);
    EXPECT_NEAR(turn, 0, 1) << c.turn;
  }
  const float fresh = hud().damageArc->children()[0]->get<eng::Image>()->color.a;
  for (int i = 0; i < 30; ++i) engine.runFrame(1.0 / 60);
  EXPECT_LT(hud().damageArc->children()[0]->get<eng::Image>()->color.a, fresh);
  // With the 30 frames before, about 1.5 s have passed since the last hit.
  for (int i = 0; i < 60; ++i) engine.runFrame(1.0 / 60);
  EXPECT_FALSE(hud().damageArc->activeSelf());
  // A hit from nowhere known shows no arc.
  player().takeHit(1);
  engine.runFrame(1.0 / 60);
  EXPECT_FALSE(hud().damageArc->activeSelf());
}

}  // namespace
}  // namespace mission_test
