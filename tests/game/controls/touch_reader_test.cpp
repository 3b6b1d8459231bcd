#include "game/controls/touch_reader.h"

#include <gtest/gtest.h>

namespace {

using controls::StickReading;
using controls::TouchButton;
using controls::TouchFrame;
using controls::TouchReader;
using controls::TouchSettings;

TEST(TouchStick, ReadsNothingInItsDeadZoneFullSpeedAtItsRimAndSprintsPastIt) {
  constexpr float kRadius = 100;
  struct Case {
    eng::Vec2 offset;
    float x, y;
    bool sprint;
  };
  const Case cases[] = {
      {{0, 0}, 0, 0, false},
      {{0, -14}, 0, 0, false},        // inside the dead zone
      {{10, 10}, 0, 0, false},        // 14 pixels off, still inside
      {{0, -57.5f}, 0, 0.5f, false},  // half way between the dead zone and the rim, forward
      {{-100, 0}, -1, 0, false},      // at the rim: full speed to the left
      {{0, 120}, 0, -1, false},       // a little past it, back, not yet sprinting
      {{0, -130}, 0, 1, true},        // well past it: sprinting forward
      {{-300, -400}, -0.6f, 0.8f, true},
  };
  for (const Case& c : cases) {
    const StickReading r = controls::stickReading(c.offset, kRadius);
    EXPECT_NEAR(r.x, c.x, 1e-4f) << c.offset.x << "," << c.offset.y;
    EXPECT_NEAR(r.y, c.y, 1e-4f) << c.offset.x << "," << c.offset.y;
    EXPECT_EQ(r.sprint, c.sprint) << c.offset.x << "," << c.offset.y;
  }
}

TEST(TouchLook, ADragTurnsByItsSensitivityInvertedAndQuickenedAsSet) {
  TouchSettings s;
  s.lookSensitivity = 0.2f;
  eng::Vec2 turn = controls::lookTurn({50, -10}, 1.f / 60, s, 1);
  EXPECT_FLOAT_EQ(turn.x, 10);
  EXPECT_FLOAT_EQ(turn.y, -2);
  EXPECT_FLOAT_EQ(controls::lookTurn({50, -10}, 1.f / 60, s, 0.5f).x, 5);  // the scope's share
  s.invertY = true;
  EXPECT_FLOAT_EQ(controls::lookTurn({50, -10}, 1.f / 60, s, 1).y, 2);
  // With acceleration a quick flick turns further than the same distance dragged slowly.
  s.lookAcceleration = 1;
  const float slow = controls::lookTurn({2, 0}, 1.f / 60, s, 1).x * 25;
  const float quick = controls::lookTurn({50, 0}, 1.f / 60, s, 1).x;
  EXPECT_GT(quick, slow * 1.5f);
  EXPECT_LE(quick, 50 * 0.2f * 2 + 1e-4f);  // at most double
}

// A 1280×720 screen, one frame unit a pixel, with a fire button and an aim button on the right
// and the interface's own button (pause) in the top-right corner.
struct Fingers : ::testing::Test {
  TouchReader reader;
  controls::TouchScreen screen;
  TouchSettings settings;
  eng::RawInput input;
  const eng::Rect pause{1180, 20, 80, 80};

  Fingers() {
    screen.window = {1280, 720};
    screen.buttons[static_cast<size_t>(TouchButton::Fire)] = eng::Rect{1070, 360, 130, 130};
    screen.buttons[static_cast<size_t>(TouchButton::Aim)] = eng::Rect{930, 290, 96, 96};
    screen.onInterface = [this](eng::Vec2 at) { return pause.contains(at); };
    settings.stickSize = 100;
    settings.lookSensitivity = 0.1f;
  }
  template <class Events>
  TouchFrame frame(Events events) {
    input.beginFrame();
    events();
    return reader.read(input.fingers(), screen, settings, 1.f / 60, 1);
  }
};

TEST_F(Fingers, TheStickFloatsToWhereTheThumbLandsAndFollowsAThumbDraggedFar) {
  TouchFrame f = frame([&] { input.touchDown(1, 300, 500); });
  EXPECT_EQ(f.move.y, 0);
  ASSERT_TRUE(reader.stickCentre());
  EXPECT_FLOAT_EQ(reader.stickCentre()->x, 300);
  f = frame([&] { input.touchMove(1, 300, 400); });  // 100 up: the rim
  EXPECT_FLOAT_EQ(f.move.y, 1);
  EXPECT_FALSE(f.move.sprint);
  // Far to the right: the centre is pulled along to the stick's reach, so the thumb turning back
  // answers at once instead of crossing the whole way back first.
  f = frame([&] { input.touchMove(1, 700, 500); });
  EXPECT_TRUE(f.move.sprint);
  EXPECT_NEAR(reader.stickCentre()->x, 700 - 160, 1e-3f);
  f = frame([&] { input.touchMove(1, 500, 500); });
  EXPECT_LT(f.move.x, 0);
  // Lifted, the stick lets go; the next thumb floats a stick of its own.
  f = frame([&] { input.touchUp(1, 500, 500); });
  EXPECT_EQ(f.move.x, 0);
  EXPECT_FALSE(reader.stickCentre());
  frame([&] { input.touchDown(2, 150, 650); });
  EXPECT_FLOAT_EQ(reader.stickCentre()->x, 150);
}

TEST_F(Fingers, ASecondFingerFiresWhileTheFirstLooks) {
  frame([&] { input.touchDown(1, 800, 300); });
  TouchFrame f = frame([&] {
    input.touchMove(1, 850, 290);
    input.touchDown(2, 1130, 420);
  });
  EXPECT_FLOAT_EQ(f.lookX, 5);
  EXPECT_FLOAT_EQ(f.lookY, -1);
  EXPECT_TRUE(f.fire);
  f = frame([&] { input.touchMove(1, 870, 290); });
  EXPECT_FLOAT_EQ(f.lookX, 2);
  EXPECT_TRUE(f.fire);
  f = frame([&] { input.touchUp(2, 1130, 420); });
  EXPECT_TRUE(f.fire);  // a tap fires for the frame it lasted
  f = frame([] {});
  EXPECT_FALSE(f.fire);
}

TEST_F(Fingers, OnlyFingersThatLandOffTheButtonsMoveOrLook) {
  struct Case {
    const char* what;
    eng::Vec2 down;
  };
  // Each finger slides left and up by 200 pixels after landing.
  const Case cases[] = {{"on fire", {1130, 420}}, {"on aim", {970, 330}}, {"on pause", {1220, 60}}};
  for (const Case& c : cases) {
    reader.reset();
    TouchFrame down = frame([&] { input.touchDown(1, c.down.x, c.down.y); });
    TouchFrame f = frame([&] { input.touchMove(1, c.down.x - 200, c.down.y - 200); });
    EXPECT_EQ(f.lookX, 0) << c.what;
    EXPECT_EQ(f.lookY, 0) << c.what;
    EXPECT_EQ(f.move.x, 0) << c.what;
    EXPECT_FALSE(reader.stickCentre()) << c.what;
    EXPECT_EQ(down.aimTapped, c.down.x == 970) << c.what;
    EXPECT_FALSE(down.fire && c.down.x != 1130) << c.what;
    frame([&] { input.touchUp(1, c.down.x - 200, c.down.y - 200); });
  }
  // One look and one stick at a time: a second finger on the right half turns nothing.
  frame([&] { input.touchDown(1, 800, 300); });
  frame([&] { input.touchDown(2, 700, 200); });
  TouchFrame f = frame([&] { input.touchMove(2, 760, 200); });
  EXPECT_EQ(f.lookX, 0);
  // A finger already down when the controls came up plays no part.
  reader.reset();
  f = frame([&] { input.touchMove(1, 900, 300); });
  EXPECT_EQ(f.lookX, 0);
}

}  // namespace
