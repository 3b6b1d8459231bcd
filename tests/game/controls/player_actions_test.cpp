/*
 * Plays the player through simulated keys, wheel, mouse and pad, then checks either what he does
 * or what the mapped actions read. A test builds a scene, changes the engine's raw input and runs
 * frames. The mapping is done once within a frame, so an input change shows only after the next
 * frame has run. WithSettings also installs running settings, which live outside the scene and so
 * have to be put back when it goes.
 */
#include "game/controls/player_actions.h"

#include <gtest/gtest.h>

#include "game/kit/kit_scene.h"
#include "game/kit/player_controller.h"
#include "game/options/running_settings.h"

namespace {

using kit_test::KitScene;

// The player's devices through the whole road: raw input, the binding table, the kit.
struct OnTheDevices : KitScene {
  controls::PlayerActions& actions = *player().sibling<controls::PlayerActions>();
  OnTheDevices() {
    loadout(1, 6);
    // With no driver set the actions come from the devices. The frame after it lets the loadout
    // and this change take hold before a test reads anything.
    actions.setDriver(nullptr);
    frames(1);
  }
  // A frame in which the key goes down (let go first if it was held).
  void frameWith(eng::Key key) {
    engine.input().beginFrame();
    // A press counts when the key goes from up to down, so a key still held from earlier must come
    // up first or it would give no new press.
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
  // Weapon 1 is in hand here, so one notch of the wheel has to bring up the other carried weapon,
  // 6.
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
  // The key asks for weapon 1 while the driver asks for the second weapon, so 6 in hand shows that
  // the driver won.
  s.engine.input().setKey(eng::Key::Num1, true);
  s.actions.setDriver(&bot);
  s.frames(1);
  EXPECT_EQ(s.player().weaponInHand(), 6);
  // The bot is declared after the scene and destroyed before it, so the actions must let go of the
  // pointer while the bot still exists.
  s.actions.setDriver(nullptr);
  s.frameWith(eng::Key::Num1);
  EXPECT_EQ(s.player().weaponInHand(), 1);
}

}  // namespace

namespace {

// The running settings as a test sets them, put back to the defaults after it.
struct WithSettings : OnTheDevices {
  // The base has already run its first frame under the earlier settings when this body installs
  // the new ones, so they count from the next frame a test runs.
  explicit WithSettings(const options::Settings& settings) { options::install(settings, nullptr); }
  ~WithSettings() { options::install({}, nullptr); }
  // A frame with the zoom button down, then one with it up, as a click spans them.
  void pressAim() {
    // Both frames are over when this returns, so a check after it sees the button up. Zoom that is
    // still on then comes from the toggle and not from a held button.
    for (bool down : {true, false}) {
      engine.input().beginFrame();
      engine.input().setMouseButton(eng::MouseButton::Right, down);
      frames(1);
    }
  }
};

options::Settings zoomOnAToggle() {
  options::Settings s;
  s.controls.zoomToggles = true;
  return s;
}

TEST(PlayerActions, ZoomOnAToggleStaysUntilPressedAgainOrTheWeaponChanges) {
  WithSettings s(zoomOnAToggle());
  s.frameWith(eng::Key::Num2);  // the sniper rifle
  s.pressAim();
  EXPECT_TRUE(s.weapons().zoomed) << "a press zooms in";
  s.frames(10);
  EXPECT_TRUE(s.weapons().zoomed) << "and it stays without the button held";
  s.pressAim();
  EXPECT_FALSE(s.weapons().zoomed) << "the next press zooms out";
  s.pressAim();
  // Goes to weapon 1 and back while zoomed. Checking with the sniper rifle in hand again matters,
  // since a toggle that was still on would show there as zoom.
  s.frameWith(eng::Key::Num1);
  s.frameWith(eng::Key::Num2);
  EXPECT_FALSE(s.weapons().zoomed) << "a weapon change lets go of the zoom";
}

TEST(PlayerActions, ZoomHeldLastsAsLongAsTheButton) {
  WithSettings s({});
  s.frameWith(eng::Key::Num2);
  s.engine.input().setMouseButton(eng::MouseButton::Right, true);
  s.frames(5);
  EXPECT_TRUE(s.weapons().zoomed);
  s.engine.input().setMouseButton(eng::MouseButton::Right, false);
  s.frames(1);
  EXPECT_FALSE(s.weapons().zoomed);
}

TEST(PlayerActions, ZoomedTheMouseTurnsTheViewByTheZoomedMultiplier) {
  options::Settings settings;
  settings.controls.look.mouseDegreesPerPixel = 0.2f;
  settings.controls.look.zoomedMultiplier = 0.25f;
  WithSettings s(settings);
  s.frameWith(eng::Key::Num2);
  // Gives the turn that one frame makes of a sideways mouse move. A new input frame is begun first
  // so that motion from an earlier call isn't counted again.
  auto turnFor = [&](float pixels) {
    s.engine.input().beginFrame();
    s.engine.input().movePointer(0, 0, pixels, 0);
    s.frames(1);
    return s.actions.current().lookX;
  };
  // 10 pixels at 0.2 degrees each make 2 degrees; zoomed, the multiplier 0.25 brings the same move
  // down to 0.5.
  EXPECT_FLOAT_EQ(turnFor(10), 2);
  s.engine.input().setMouseButton(eng::MouseButton::Right, true);
  // The zoom gets a frame of its own, so it is already on when the next turn is measured.
  s.frames(1);
  ASSERT_TRUE(s.weapons().zoomed);
  EXPECT_FLOAT_EQ(turnFor(10), 0.5f);
}

TEST(PlayerActions, AChangedSettingTakesEffectAtTheNextFrame) {
  WithSettings s({});
  options::Settings changed = options::current();
  // Puts F into the first slot of Reload, where R was, so R must stop reloading as well as F
  // start.
  changed.controls.bindings.rebind(controls::Action::Reload, 0, controls::Input::key(eng::Key::F));
  changed.controls.look.mouseInvertY = true;
  options::change(changed);
  s.frameWith(eng::Key::F);
  EXPECT_TRUE(s.actions.current().reload);
  s.frameWith(eng::Key::R);
  EXPECT_FALSE(s.actions.current().reload) << "R gave its slot to F";
  s.engine.input().beginFrame();
  s.engine.input().movePointer(0, 0, 0, 10);
  s.frames(1);
  // By default 10 pixels turn the view by 1 degree, so with the pitch inverted the same move reads
  // -1.
  EXPECT_FLOAT_EQ(s.actions.current().lookY, -1) << "the mouse's pitch turned over";
}

// The pad's aim slows on an enemy in the sights, only for the stick and only when asked for.
TEST(PlayerActions, ThePadSlowsOverAnEnemyInTheSightsWhenTheSettingIsOn) {
  struct Case {
    bool slowdown;
    bool onEnemy;
    float stickShare;
  };
  const Case cases[] = {
      {true, true, controls::kPadAimSlowdown}, {true, false, 1}, {false, true, 1}};
  for (const Case& c : cases) {
    options::Settings settings;
    settings.controls.padAimSlowdown = c.slowdown;
    WithSettings s(settings);
    kit::Enemy& enemy = s.enemyAt({0, 0, 12});
    s.frames(1);
    const eng::Vec3 body = enemy.object().transform().position();
    // Eight units to the side is well clear of the body, so the off-target case has the enemy in
    // the scene but not in the sights.
    s.aimAt(c.onEnemy ? body : body + eng::Vec3{8, 0, 0});
    s.engine.input().setGamepadAxis(eng::GamepadAxis::RightX, 1);
    s.engine.input().movePointer(0, 0, 10, 0);
    s.frames(1);
    // The full stick gives 150 / 60 = 2.5 in one frame and the mouse's 10 pixels add 1, so without
    // the slow-down lookX is 3.5. Only the stick's part is scaled; the mouse's 1 stays whole in
    // each case.
    const float stick = 150.f / 60 * c.stickShare;
    EXPECT_NEAR(s.actions.current().lookX, 1 + stick, 1e-4f)
        << "slow-down " << c.slowdown << ", on the enemy " << c.onEnemy;
  }
}

}  // namespace
