/*
 * Checks how raw keyboard, mouse and gamepad state becomes game actions through a table of
 * bindings. The tests set the state of a RawInput, map it over a fixed tenth of a second and
 * compare movement, look angles and button flags. Others edit the table by rebinding, swapping and
 * clearing, or check that input names read back. Some actions answer to a fresh press and others
 * to a held input, so beginFrame has to come before the input it should count as new.
 */
#include "game/controls/bindings.h"

#include <gtest/gtest.h>

namespace {

using controls::Action;
using controls::BindingTable;
using controls::Input;
using eng::Key;

// The fixed 0.1 s makes stick look easy to work out: full deflection at 150 degrees a second gives
// 15. Mouse look comes from pixels moved.
controls::Actions mapped(const eng::RawInput& raw,
                         const BindingTable& table = BindingTable::defaults(),
                         float seconds = 0.1f) {
  return controls::mapActions(raw, table, controls::LookSettings{}, seconds);
}

TEST(Bindings, TheDefaultKeysMoveAndTheMouseLooksAndFires) {
  eng::RawInput raw;
  raw.beginFrame();
  raw.setKey(Key::W, true);
  raw.setKey(Key::D, true);
  raw.movePointer(0, 0, 20, -10);
  raw.setMouseButton(eng::MouseButton::Left, true);
  raw.setKey(Key::R, true);
  controls::Actions a = mapped(raw);
  EXPECT_FLOAT_EQ(a.moveY, 1);
  EXPECT_FLOAT_EQ(a.moveX, 1);
  EXPECT_FLOAT_EQ(a.lookX, 2);   // 0.1 degree a pixel
  EXPECT_FLOAT_EQ(a.lookY, -1);  // the mouse up looks up
  EXPECT_TRUE(a.fire);
  EXPECT_TRUE(a.reload);
  EXPECT_FALSE(a.aim);

  // Starts a frame without new input: the held button still fires, the held R no longer reloads,
  // and the pointer's movement is back to zero.
  raw.beginFrame();  // still held, no longer pressed
  a = mapped(raw);
  EXPECT_TRUE(a.fire);
  EXPECT_FALSE(a.reload);
  EXPECT_FLOAT_EQ(a.lookX, 0);
}

TEST(Bindings, EveryActionHasADefault) {
  const BindingTable table = BindingTable::defaults();
  // Relies on Count being the last enumerator, so an action added before it is covered without
  // touching the test.
  for (int i = 0; i < static_cast<int>(Action::Count); ++i)
    EXPECT_FALSE(table.inputsOf(static_cast<Action>(i)).empty())
        << controls::actionName(static_cast<Action>(i));
}

TEST(Bindings, TheGamepadMovesLooksAndFiresPastItsDeadZone) {
  eng::RawInput raw;
  raw.setGamepadAxis(eng::GamepadAxis::LeftY, -1);    // pushed away: forward
  raw.setGamepadAxis(eng::GamepadAxis::LeftX, 0.1f);  // drift inside the dead zone
  raw.setGamepadAxis(eng::GamepadAxis::RightX, 1);
  raw.setGamepadAxis(eng::GamepadAxis::RightTrigger, 0.9f);
  controls::Actions a = mapped(raw);
  EXPECT_FLOAT_EQ(a.moveY, 1);
  EXPECT_FLOAT_EQ(a.moveX, 0);
  EXPECT_FLOAT_EQ(a.lookX, 15);  // 150 degrees a second over a tenth of a second
  EXPECT_TRUE(a.fire);
  // The trigger is analogue and fires past a threshold, which these two values place between 0.3
  // and 0.9.
  raw.setGamepadAxis(eng::GamepadAxis::RightTrigger, 0.3f);
  EXPECT_FALSE(mapped(raw).fire);
}

TEST(Bindings, KeyboardAndStickTogetherStillMoveAtFullSpeedAtMost) {
  eng::RawInput raw;
  raw.setKey(Key::W, true);
  raw.setGamepadAxis(eng::GamepadAxis::LeftY, -1);
  // The key and the stick each ask for 1. Their sum of 2 is held to 1, so using two devices gives
  // no extra speed.
  EXPECT_FLOAT_EQ(mapped(raw).moveY, 1);
}

TEST(Bindings, RebindingMovesAKeyFromItsOldAction) {
  BindingTable table = BindingTable::defaults();
  // Slot 0 is Reload's first input, the R key. No conflict choice is passed, so this covers the
  // default, under which Grenade loses G.
  table.rebind(Action::Reload, 0, Input::key(Key::G));  // G threw grenades
  EXPECT_EQ(table.inputsOf(Action::Reload).front(), Input::key(Key::G));
  for (const Input& in : table.inputsOf(Action::Grenade)) EXPECT_NE(in, Input::key(Key::G));

  eng::RawInput raw;
  raw.beginFrame();
  raw.setKey(Key::G, true);
  controls::Actions a = mapped(raw, table);
  EXPECT_TRUE(a.reload);
  EXPECT_FALSE(a.grenade);
  // A new frame, with G let go, so that R counts as freshly pressed and the missing reload is due
  // to the table alone.
  raw.beginFrame();
  raw.setKey(Key::G, false);
  raw.setKey(Key::R, true);  // R no longer reloads: its slot went to G
  EXPECT_FALSE(mapped(raw, table).reload);
}

TEST(Bindings, BindAddsAnInputAndUnbindClearsTheAction) {
  BindingTable table = BindingTable::defaults();
  table.bind(Action::Sprint, Input::key(Key::LeftCtrl));
  eng::RawInput raw;
  raw.setKey(Key::LeftCtrl, true);
  EXPECT_TRUE(mapped(raw, table).sprint);
  table.unbind(Action::Sprint);
  EXPECT_TRUE(table.inputsOf(Action::Sprint).empty());
  // LeftCtrl is still down too, so neither the added key nor LeftShift may sprint after the
  // unbind.
  raw.setKey(Key::LeftShift, true);
  EXPECT_FALSE(mapped(raw, table).sprint);
}

TEST(Bindings, TheWheelSwitchesWeapons) {
  eng::RawInput raw;
  raw.beginFrame();
  raw.scroll(1);
  EXPECT_TRUE(mapped(raw).nextWeapon);
  // Clears the first scroll. Otherwise the two steps could cancel out and neither switch would
  // show.
  raw.beginFrame();
  raw.scroll(-1);
  controls::Actions a = mapped(raw);
  EXPECT_TRUE(a.previousWeapon);
  EXPECT_FALSE(a.nextWeapon);
}

// Covers each kind of input with set and held as opposites. The last entry passes true for an
// axis's negative half, so pressing it must push the stick the other way.
TEST(Bindings, SettingAnInputPressesItAsItsDeviceWould) {
  const Input inputs[] = {Input::key(Key::Q), Input::mouse(eng::MouseButton::Right),
                          Input::pad(eng::GamepadButton::North),
                          Input::axis(eng::GamepadAxis::LeftTrigger),
                          Input::axis(eng::GamepadAxis::LeftX, true)};
  for (const Input& in : inputs) {
    eng::RawInput raw;
    in.set(raw, true);
    EXPECT_TRUE(in.held(raw));
    in.set(raw, false);
    EXPECT_FALSE(in.held(raw));
  }
}

}  // namespace

namespace {

TEST(Bindings, AConflictIsReportedAndResolvedBySwapOrClear) {
  const BindingTable defaults = BindingTable::defaults();
  // The question is who else uses G. Grenade is named when Reload asks, nobody when Grenade itself
  // asks, and nobody for F, which is unbound.
  EXPECT_EQ(defaults.conflicts(Action::Reload, Input::key(Key::G)),
            std::vector<Action>{Action::Grenade});
  EXPECT_TRUE(defaults.conflicts(Action::Grenade, Input::key(Key::G)).empty());
  EXPECT_TRUE(defaults.conflicts(Action::Reload, Input::key(Key::F)).empty());

  BindingTable swapped = defaults;
  swapped.rebind(Action::Reload, 0, Input::key(Key::G), BindingTable::OnConflict::Swap);
  EXPECT_EQ(swapped.inputsOf(Action::Reload).front(), Input::key(Key::G));
  EXPECT_EQ(swapped.inputsOf(Action::Grenade).front(), Input::key(Key::R));  // took reload's key
  // A swap trades two inputs, so the total number of bindings is unchanged.
  EXPECT_EQ(swapped.all().size(), defaults.all().size());

  BindingTable cleared = defaults;
  cleared.rebind(Action::Reload, 0, Input::key(Key::G), BindingTable::OnConflict::Clear);
  // Clearing takes away just the contested key. Grenade keeps its gamepad button.
  EXPECT_EQ(cleared.inputsOf(Action::Grenade),
            std::vector<Input>{Input::pad(eng::GamepadButton::North)});

  // A new slot has nothing to give, so a swap clears the other action's input instead.
  BindingTable added = defaults;
  // Slot 5 lies past the end of Weapon1's inputs, so G is added at the back of the list instead of
  // replacing one.
  added.rebind(Action::Weapon1, 5, Input::key(Key::G), BindingTable::OnConflict::Swap);
  EXPECT_TRUE(added.conflicts(Action::Weapon1, Input::key(Key::G)).empty());
  EXPECT_EQ(added.inputsOf(Action::Weapon1).back(), Input::key(Key::G));
}

TEST(Bindings, EveryDefaultInputHasANameThatReadsBack) {
  const BindingTable defaults = BindingTable::defaults();
  for (const controls::Binding& b : defaults.all()) {
    const std::string name = controls::inputName(b.input);
    // Names must survive the round trip exactly, as a binding saved by name would otherwise come
    // back as another input or none.
    EXPECT_EQ(controls::inputNamed(name), b.input) << name;
  }
  EXPECT_EQ(controls::inputNamed("axis LeftY-"), Input::axis(eng::GamepadAxis::LeftY, true));
  // Covers a missing kind, a kind without a value, a value that belongs to another kind, and a
  // missing space. Each gives no input, not a default one.
  for (const char* bad : {"", "key", "key ", "key Nope", "pad W", "axis", "wheel sideways", "keyW"})
    EXPECT_EQ(controls::inputNamed(bad), std::nullopt) << bad;
  for (size_t i = 0; i < static_cast<size_t>(Action::Count); ++i) {
    auto action = static_cast<Action>(i);
    EXPECT_EQ(controls::actionNamed(controls::actionName(action)), action);
  }
}

TEST(Bindings, MouseAndPadInvertTheirOwnLookOnly) {
  eng::RawInput raw;
  raw.beginFrame();
  raw.movePointer(0, 0, 0, 10);                     // mouse down: 1 degree
  raw.setGamepadAxis(eng::GamepadAxis::RightY, 1);  // stick down: 150 * 0.1 degrees
  controls::LookSettings look;
  // Captures look by reference, so each call below sees the flags as they stand by then.
  auto lookY = [&] {
    return controls::mapActions(raw, BindingTable::defaults(), look, 0.1f).lookY;
  };
  // Mouse 1 plus stick 15 gives 16. Inverting the mouse gives -1 + 15 = 14, inverting both gives
  // -16, and the stick alone gives 1 - 15 = -14.
  EXPECT_FLOAT_EQ(lookY(), 16);
  look.mouseInvertY = true;
  EXPECT_FLOAT_EQ(lookY(), 14);
  look.padInvertY = true;
  EXPECT_FLOAT_EQ(lookY(), -16);
  look.mouseInvertY = false;
  EXPECT_FLOAT_EQ(lookY(), -14);
}

}  // namespace

namespace {

TEST(Bindings, AStickAnswersNothingInsideItsDeadZoneThenAlongItsCurve) {
  struct Case {
    float raw, deadZone, curve, want;
  };
  const Case cases[] = {
      {0.1f, 0.15f, 2, 0},          // drift at rest
      {-0.14f, 0.15f, 2, 0},        // either way
      {0.575f, 0.15f, 2, 0.25f},    // half way past the dead zone, squared
      {-0.575f, 0.15f, 2, -0.25f},  // the sign kept
      {0.575f, 0.15f, 1, 0.5f},     // a straight answer
      {1, 0.15f, 3, 1},             // the rim is full speed on any curve
      {1.2f, 0.15f, 2, 1},          // a pad that reports past its rim
      {0.05f, 0, 1, 0.05f},         // no dead zone at all
  };
  for (const Case& c : cases) {
    controls::LookSettings look;
    look.stickDeadZone = c.deadZone;
    look.stickCurve = c.curve;
    // Allows a small tolerance, because the rescaling and the power are not exact in float.
    EXPECT_NEAR(controls::stickValue(c.raw, look), c.want, 1e-6f)
        << c.raw << " zone " << c.deadZone << " curve " << c.curve;
  }
}

TEST(Bindings, ZoomSlowsMouseAndStickAndTheSightsSlowOnlyTheStick) {
  eng::RawInput raw;
  raw.beginFrame();
  raw.movePointer(0, 0, 10, 0);                     // 1 degree
  raw.setGamepadAxis(eng::GamepadAxis::RightX, 1);  // 15 degrees over the tenth of a second
  controls::LookSettings look;
  look.zoomedMultiplier = 0.5f;
  auto lookX = [&](controls::Sights sights) {
    return controls::mapActions(raw, BindingTable::defaults(), look, 0.1f, sights).lookX;
  };
  // 1 degree from the mouse plus 15 from the stick. Zoom halves both to 8, while an enemy in the
  // sights scales the stick's 15 alone. With both, the mouse gives 0.5 and the stick 7.5 times the
  // slowdown.
  EXPECT_FLOAT_EQ(lookX({}), 16);
  EXPECT_FLOAT_EQ(lookX({.zoomed = true}), 8);
  EXPECT_FLOAT_EQ(lookX({.enemyInSights = true}), 1 + 15 * controls::kPadAimSlowdown);
  EXPECT_FLOAT_EQ(lookX({.zoomed = true, .enemyInSights = true}),
                  0.5f + 7.5f * controls::kPadAimSlowdown);
}

TEST(Bindings, TheDefaultPadPlaysEveryActionButTheNumberedWeapons) {
  struct Case {
    eng::GamepadButton button;
    bool controls::Actions::*action;
  };
  using P = eng::GamepadButton;
  using A = controls::Actions;
  const Case cases[] = {{P::South, &A::jump},
                        {P::West, &A::reload},
                        {P::North, &A::grenade},
                        {P::East, &A::healthKit},
                        {P::LeftShoulder, &A::previousWeapon},
                        {P::RightShoulder, &A::nextWeapon},
                        {P::Start, &A::pause},
                        {P::LeftStick, &A::sprint}};
  for (const Case& c : cases) {
    eng::RawInput raw;
    raw.beginFrame();
    raw.setGamepadButton(c.button, true);
    const controls::Actions a = mapped(raw);
    EXPECT_TRUE(a.*c.action) << eng::gamepadButtonName(c.button);
    // Adds the flags as 0 or 1, so the total is the number of actions the button set off. A button
    // bound twice would give 2. A new action flag has to be added to this sum to be counted.
    int on = a.fire + a.aim + a.jump + a.sprint + a.reload + a.grenade + a.weapon1 + a.weapon2 +
             a.nextWeapon + a.previousWeapon + a.healthKit + a.pause;
    EXPECT_EQ(on, 1) << eng::gamepadButtonName(c.button) << " does one thing";
  }
  eng::RawInput raw;
  // Aim sits on an analogue trigger, so it is checked apart from the table of buttons.
  raw.setGamepadAxis(eng::GamepadAxis::LeftTrigger, 1);
  EXPECT_TRUE(mapped(raw).aim);
}

}  // namespace
