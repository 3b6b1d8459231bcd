#include "engine/input.h"

#include <gtest/gtest.h>

namespace {

using eng::Device;
using eng::Key;
using eng::RawInput;

TEST(RawInput, APressLastsOneFrameWhileTheKeyStaysHeld) {
  RawInput in;
  in.beginFrame();
  in.setKey(Key::W, true);
  EXPECT_TRUE(in.held(Key::W));
  EXPECT_TRUE(in.pressed(Key::W));
  in.beginFrame();
  EXPECT_TRUE(in.held(Key::W));
  EXPECT_FALSE(in.pressed(Key::W));
  in.setKey(Key::W, true);  // a key's repeat is no new press
  EXPECT_FALSE(in.pressed(Key::W));
  in.setKey(Key::W, false);
  EXPECT_FALSE(in.held(Key::W));
  EXPECT_TRUE(in.released(Key::W));
}

TEST(RawInput, MotionWheelAndTextAddUpWithinAFrameAndStartAgainWithTheNext) {
  RawInput in;
  in.beginFrame();
  // Motion sums the two deltas passed in, 3 + 4 = 7 and -1 + 2 = 1. The difference between the two
  // positions would give 4 and 2 instead, so the test tells the two apart.
  in.movePointer(100, 50, 3, -1);
  in.movePointer(104, 52, 4, 2);
  in.scroll(1);
  in.scroll(1);
  in.type("a");
  in.type("b");
  EXPECT_FLOAT_EQ(in.motionX(), 7);
  EXPECT_FLOAT_EQ(in.motionY(), 1);
  EXPECT_FLOAT_EQ(in.pointerX(), 104);
  EXPECT_FLOAT_EQ(in.wheel(), 2);
  EXPECT_EQ(in.text(), "ab");
  in.beginFrame();
  EXPECT_FLOAT_EQ(in.motionX(), 0);
  EXPECT_FLOAT_EQ(in.wheel(), 0);
  EXPECT_EQ(in.text(), "");
  EXPECT_FLOAT_EQ(in.pointerX(), 104);  // the pointer stays where it is
}

TEST(RawInput, TheLastDeviceUsedFollowsTheInputButNotAStickAtRest) {
  RawInput in;
  EXPECT_EQ(in.lastDevice(), Device::None);
  in.setKey(Key::A, true);
  EXPECT_EQ(in.lastDevice(), Device::Keyboard);
  in.setGamepadAxis(eng::GamepadAxis::LeftX, 0.05f);  // drift
  EXPECT_EQ(in.lastDevice(), Device::Keyboard);
  // The threshold for a stick in use is pinned only loosely: 0.05 must stay below it and 0.8 must
  // pass it.
  in.setGamepadAxis(eng::GamepadAxis::LeftX, 0.8f);
  EXPECT_EQ(in.lastDevice(), Device::Gamepad);
  in.setMouseButton(eng::MouseButton::Left, true);
  EXPECT_EQ(in.lastDevice(), Device::Mouse);
}

TEST(RawInput, ReleaseAllLetsGoOfEverythingHeld) {
  RawInput in;
  in.setKey(Key::LeftShift, true);
  in.setMouseButton(eng::MouseButton::Right, true);
  in.setGamepadButton(eng::GamepadButton::South, true);
  in.setGamepadAxis(eng::GamepadAxis::RightTrigger, 1);
  in.releaseAll();
  EXPECT_FALSE(in.held(Key::LeftShift));
  EXPECT_FALSE(in.held(eng::MouseButton::Right));
  EXPECT_FALSE(in.held(eng::GamepadButton::South));
  EXPECT_FLOAT_EQ(in.axis(eng::GamepadAxis::RightTrigger), 0);
}

// A pad pulled out lets go of what it held; it loses the controls only if it was what the player
// was playing with, and only for the frame it happened in.
TEST(RawInput, PullingOutThePadInUseLosesTheControlsForThatFrame) {
  struct Case {
    bool playingWithPad;
    bool lost;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    RawInput in;
    in.beginFrame();
    in.setGamepadButton(eng::GamepadButton::South, true);
    in.setGamepadAxis(eng::GamepadAxis::LeftY, 1);
    // The key comes after the pad's input, so the keyboard becomes the last device used and the
    // pad's loss no longer counts as losing the controls.
    if (!c.playingWithPad) in.setKey(Key::W, true);
    // The pad was used in the frame before, so the last device has to survive beginFrame() for the
    // first case to report a loss.
    in.beginFrame();
    in.unplugGamepad();
    EXPECT_FALSE(in.held(eng::GamepadButton::South));
    EXPECT_FLOAT_EQ(in.axis(eng::GamepadAxis::LeftY), 0);
    EXPECT_EQ(in.controlsLost(), c.lost) << "playing with the pad: " << c.playingWithPad;
    in.beginFrame();
    EXPECT_FALSE(in.controlsLost());
  }
}

// Fingers keep their own ids and motion; a lifted one is listed for the frame it lifted in.
TEST(RawInput, FingersComeDownMoveAndLiftEachOnItsOwn) {
  RawInput in;
  in.beginFrame();
  in.touchDown(7, 100, 600);
  in.touchDown(9, 1000, 300);
  in.touchMove(7, 110, 590);
  in.touchMove(7, 130, 580);
  ASSERT_EQ(in.fingers().size(), 2u);
  const eng::Finger first = in.fingers()[0];
  EXPECT_EQ(first.id, 7);
  EXPECT_TRUE(first.pressed);
  EXPECT_FLOAT_EQ(first.x, 130);
  EXPECT_FLOAT_EQ(first.dx, 30);
  EXPECT_FLOAT_EQ(first.dy, -20);
  EXPECT_EQ(in.lastDevice(), Device::Touch);

  in.beginFrame();
  in.touchUp(9, 1010, 300);
  in.touchMove(4, 0, 0);  // a finger that never came down is not heard
  ASSERT_EQ(in.fingers().size(), 2u);
  EXPECT_FALSE(in.fingers()[0].pressed);
  EXPECT_FLOAT_EQ(in.fingers()[0].dx, 0);
  EXPECT_TRUE(in.fingers()[1].released);
  EXPECT_FLOAT_EQ(in.fingers()[1].dx, 10);

  in.beginFrame();
  ASSERT_EQ(in.fingers().size(), 1u);
  EXPECT_EQ(in.fingers()[0].id, 7);
  // A tap quicker than a frame still shows, down and lifted.
  in.touchDown(5, 640, 360);
  in.touchUp(5, 640, 360);
  ASSERT_EQ(in.fingers().size(), 2u);
  EXPECT_TRUE(in.fingers()[1].pressed && in.fingers()[1].released);

  in.setKey(Key::W, true);
  EXPECT_EQ(in.lastDevice(), Device::Keyboard);
  in.releaseAll();  // the window lost the focus: every finger lets go
  EXPECT_TRUE(in.fingers()[0].released);
  in.beginFrame();
  EXPECT_TRUE(in.fingers().empty());
}

}  // namespace

namespace {

TEST(KeyNames, EveryKeyHasANameThatLeadsBackToIt) {
  // Value 0 is left out of the round trip. Count is one past the last key, so a key added without
  // a name, or with a name already taken, fails here.
  for (int i = 1; i < static_cast<int>(eng::Key::Count); ++i) {
    const auto key = static_cast<eng::Key>(i);
    EXPECT_FALSE(eng::keyName(key).empty()) << i;
    EXPECT_EQ(eng::keyNamed(eng::keyName(key)), key) << eng::keyName(key);
  }
  EXPECT_EQ(eng::keyNamed("Escape"), eng::Key::Escape);
  EXPECT_EQ(eng::keyNamed("7"), eng::Key::Num7);
  EXPECT_EQ(eng::keyNamed("escape"), std::nullopt);  // names are written as listed
  EXPECT_EQ(eng::keyNamed(""), std::nullopt);
  EXPECT_EQ(eng::mouseButtonNamed("Right"), eng::MouseButton::Right);
  EXPECT_EQ(eng::mouseButtonNamed("Wheel"), std::nullopt);
}

}  // namespace
