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

// A touchscreen's fingers, pushed through SDL's own queue as its touch driver would, on a window
// of SDL's dummy video driver: each finger plays by its id in window pixels, and the mouse events
// SDL makes from the same touches are not heard a second time.
struct SdlTouchTest : ::testing::Test {
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("touch", 0, 0, 1280, 720, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.windowID = SDL_GetWindowID(window);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  void touchMouse(Uint32 type) {
    SDL_Event e{};
    if (type == SDL_MOUSEMOTION) {
      e.motion = {type, 0, SDL_GetWindowID(window), SDL_TOUCH_MOUSEID, 0, 320, 360, 5, 5};
    } else {
      e.button.type = type;
      e.button.which = SDL_TOUCH_MOUSEID;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  SDL_Window* window = nullptr;
  platform::sdl::SdlPlatform platform;
  eng::RawInput input;
};

TEST_F(SdlTouchTest, FingersPlayByTheirIdsInWindowPixelsAndTheirMouseTwinIsNotHeard) {
  finger(SDL_FINGERDOWN, 3, 0.25f, 0.5f);
  touchMouse(SDL_MOUSEMOTION);
  touchMouse(SDL_MOUSEBUTTONDOWN);
  finger(SDL_FINGERDOWN, 8, 0.75f, 0.25f);
  platform.pollEvents(input);
  ASSERT_EQ(input.fingers().size(), 2u);
  EXPECT_EQ(input.fingers()[0].id, 3);
  EXPECT_FLOAT_EQ(input.fingers()[0].x, 320);
  EXPECT_FLOAT_EQ(input.fingers()[0].y, 360);
  EXPECT_TRUE(input.fingers()[0].pressed);
  EXPECT_EQ(input.fingers()[1].id, 8);
  EXPECT_FLOAT_EQ(input.fingers()[1].x, 960);
  EXPECT_FLOAT_EQ(input.fingers()[1].y, 180);
  EXPECT_FALSE(input.held(eng::MouseButton::Left));
  EXPECT_FLOAT_EQ(input.motionX(), 0);
  EXPECT_EQ(input.lastDevice(), eng::Device::Touch);

  finger(SDL_FINGERMOTION, 3, 0.3f, 0.5f);
  finger(SDL_FINGERUP, 8, 0.75f, 0.25f);
  touchMouse(SDL_MOUSEBUTTONUP);
  platform.pollEvents(input);
  ASSERT_EQ(input.fingers().size(), 2u);
  EXPECT_FLOAT_EQ(input.fingers()[0].dx, 64);
  EXPECT_FALSE(input.fingers()[0].released);
  EXPECT_TRUE(input.fingers()[1].released);
  EXPECT_EQ(input.lastDevice(), eng::Device::Touch);

  platform.pollEvents(input);
  ASSERT_EQ(input.fingers().size(), 1u);
  EXPECT_EQ(input.fingers()[0].id, 3);
}

}  // namespace
