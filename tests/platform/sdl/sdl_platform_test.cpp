#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using eng::GamepadAxis;
using eng::GamepadButton;

// A pad plugged in while the platform runs: SDL's virtual controller, which SDL's controller
// database maps like any real one, so its events take the road a real pad's take.
struct VirtualPad {
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  ~VirtualPad() { unplug(); }
  void unplug() {
    if (joystick) SDL_JoystickClose(joystick);
    joystick = nullptr;
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    index = -1;
  }
  void button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
  }
  void axis(SDL_GameControllerAxis a, Sint16 value) {
    SDL_JoystickSetVirtualAxis(joystick, a, value);
  }
};

struct SdlPadTest : ::testing::Test {
  platform::sdl::SdlPlatform platform;  // a window's platform, with its controllers
  eng::RawInput input;
  void poll() { platform.pollEvents(input); }
};

TEST_F(SdlPadTest, APadPluggedInWhileRunningPlaysThroughTheEnginesInput) {
  VirtualPad pad;
  ASSERT_NE(pad.joystick, nullptr) << SDL_GetError();
  // Virtual triggers rest at the middle of their range; a real pad's rest at the bottom.
  pad.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
  pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
  poll();

  struct Press {
    SDL_GameControllerButton sdl;
    GamepadButton pad;
  };
  const Press presses[] = {{SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
                           {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
                           {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
                           {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
                           {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
                           {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
                           {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
                           {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp}};
  for (const Press& p : presses) {
    pad.button(p.sdl, true);
    poll();
    EXPECT_TRUE(input.pressed(p.pad)) << eng::gamepadButtonName(p.pad);
    pad.button(p.sdl, false);
    poll();
    EXPECT_FALSE(input.held(p.pad)) << eng::gamepadButtonName(p.pad);
  }

  pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed away
  pad.axis(SDL_CONTROLLER_AXIS_RIGHTX, 16384);
  pad.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  poll();
  EXPECT_FLOAT_EQ(input.axis(GamepadAxis::LeftY), -1);
  EXPECT_NEAR(input.axis(GamepadAxis::RightX), 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(input.axis(GamepadAxis::RightTrigger), 1);
  EXPECT_FLOAT_EQ(input.axis(GamepadAxis::LeftTrigger), 0);
  EXPECT_EQ(input.lastDevice(), eng::Device::Gamepad);

  // Pulled out mid-press: nothing stays held.
  pad.button(SDL_CONTROLLER_BUTTON_A, true);
  poll();
  ASSERT_TRUE(input.held(GamepadButton::South));
  pad.unplug();
  poll();
  EXPECT_FALSE(input.held(GamepadButton::South));
  EXPECT_FLOAT_EQ(input.axis(GamepadAxis::LeftY), 0);
  EXPECT_FLOAT_EQ(input.axis(GamepadAxis::RightTrigger), 0);

  VirtualPad again;  // and plugged back in, it plays again
  ASSERT_NE(again.joystick, nullptr) << SDL_GetError();
  poll();
  again.button(SDL_CONTROLLER_BUTTON_Y, true);
  poll();
  EXPECT_TRUE(input.held(GamepadButton::North));
}

}  // namespace
