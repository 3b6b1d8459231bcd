#include "game/controls/player_actions.h"

#include <gtest/gtest.h>

#include "game/kit/kit_scene.h"
#include "game/kit/player_controller.h"

namespace {

using kit_test::KitScene;

// The player's devices through the whole road: raw input, the binding table, the kit.
struct OnTheDevices : KitScene {
  controls::PlayerActions& actions = *player().sibling<controls::PlayerActions>();
  OnTheDevices() {
    loadout(1, 6);
    actions.setDriver(nullptr);
    frames(1);
  }
  // A frame in which the key goes down (let go first if it was held).
  void frameWith(eng::Key key) {
    engine.input().beginFrame();
    engine.input().setKey(key, false);
    engine.input().setKey(key, true);
    frames(1);
  }
};

TEST(PlayerActions, AHeldKeyWalksThePlayer) {
  OnTheDevices s;
  const float z = s.player().object().transform().position().z;
  s.engine.input().setKey(eng::Key::W, true);
  s.frames(30);
  EXPECT_GT(s.player().object().transform().position().z, z + 1);
}

TEST(PlayerActions, TheWeaponKeysDrawTheCarriedWeapons) {
  OnTheDevices s;
  s.frameWith(eng::Key::Num2);
  EXPECT_EQ(s.player().weaponInHand(), 6);
  s.frameWith(eng::Key::Num1);
  EXPECT_EQ(s.player().weaponInHand(), 1);
  s.engine.input().beginFrame();
  s.engine.input().scroll(1);
  s.frames(1);
  EXPECT_EQ(s.player().weaponInHand(), 6);
}

TEST(PlayerActions, AreMappedOnceAFrameSoEveryReaderSeesTheSame) {
  OnTheDevices s;
  s.frameWith(eng::Key::R);
  const controls::Actions& first = s.actions.current();
  EXPECT_TRUE(first.reload);
  s.engine.input().setKey(eng::Key::R, false);  // mid-frame changes wait for the next frame
  EXPECT_TRUE(s.actions.current().reload);
}

TEST(PlayerActions, ADriverPlaysInsteadOfTheDevicesUntilItLetsGo) {
  OnTheDevices s;
  kit_test::HeldControls bot;
  bot.held.weapon2 = true;
  s.engine.input().setKey(eng::Key::Num1, true);
  s.actions.setDriver(&bot);
  s.frames(1);
  EXPECT_EQ(s.player().weaponInHand(), 6);
  s.actions.setDriver(nullptr);
  s.frameWith(eng::Key::Num1);
  EXPECT_EQ(s.player().weaponInHand(), 1);
}

}  // namespace
