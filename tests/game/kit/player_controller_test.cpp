/*
 * Holds movement, look, sprint and jump controls for a set number of frames at 60 a second, then
 * compares the player's position and view angles with what speed, level geometry and limits allow.
 * Each scene first lets the body settle, so heights can be measured against its resting centre,
 * 0.9 above ground whose top is at 0.
 */
#include "game/kit/player_controller.h"

#include <gtest/gtest.h>

#include "kit_scene.h"

namespace {

using kit_test::KitScene;

struct Walking : KitScene {
  eng::Object& root = player().object();
  kit::PlayerController& controller = *player().sibling<kit::PlayerController>();
  Walking() {
    loadout(1, 6);
    frames(30);  // settle on the ground
  }
  eng::Vec3 position() { return root.transform().position(); }
};

TEST(PlayerController, WalksAndSprintsWhereTheViewFaces) {
  struct Case {
    float lookX;
    bool sprint;
    eng::Vec3 expectedTravel;  // in one second
  };
  const Case cases[] = {
      {0, false, {0, 0, 4.5f}},
      {0, true, {0, 0, 7.5f}},
      {90, false, {4.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "turned " << c.lookX << (c.sprint ? " sprinting" : ""));
    Walking s;
    // Look input turns the view by its value on each frame it is held, so 90 held for one frame is
    // a quarter turn. It is released before the walk, or the heading would keep changing.
    s.held().lookX = c.lookX;
    s.frames(1);
    s.held().lookX = 0;
    eng::Vec3 start = s.position();
    s.held().moveY = 1;
    s.held().sprint = c.sprint;
    s.frames(60);
    eng::Vec3 travel = s.position() - start;
    EXPECT_NEAR(travel.x, c.expectedTravel.x, 0.3f);
    EXPECT_NEAR(travel.z, c.expectedTravel.z, 0.3f);
    EXPECT_NEAR(s.position().y, 0.9f, 0.05f);
  }
}

TEST(PlayerController, TheLevelStopsThePlayer) {
  Walking s;
  s.wall({0, 1.5f, 3}, {6, 3, 0.5f});
  s.held().moveY = 1;
  s.frames(120);
  // The wall's near face is at 3 - 0.25 = 2.75, and the player's centre has to stay a further 0.35
  // short of it, below 2.4.
  EXPECT_LT(s.position().z, 3 - 0.25f - 0.35f);
  EXPECT_GT(s.position().z, 1.5f);  // it did walk up to the wall
}

// Walking north into a flight of steps 0.25 m high climbs it to the platform it leads to; a
// ledge higher than a step stops the player as a wall does.
TEST(PlayerController, ClimbsStepsButNotLedges) {
  for (float rise : {0.25f, 0.6f}) {
    SCOPED_TRACE(rise);
    Walking s;
    int steps = rise < 0.5f ? 8 : 1;
    // Each box stands on the ground and is as tall as its own step: with a rise of 0.25, box 8 is
    // centred at height 1 and its top is at 2. The platform then begins at z 5.825, exactly where
    // box 8 ends, leaving no gap.
    for (int k = 1; k <= steps; ++k) s.wall({0, rise * k / 2, 2 + 0.45f * k}, {2, rise * k, 0.45f});
    float top = rise * steps;
    s.wall({0, top / 2, 2 + 0.45f * steps + 2.225f}, {2, top, 4});
    s.held().moveY = 1;
    s.frames(180);
    if (steps > 1) {
      EXPECT_NEAR(s.position().y, top + 0.9f, 0.1f);  // standing on the platform
      EXPECT_GT(s.position().z, 2 + 0.45f * steps);
    } else {
      EXPECT_NEAR(s.position().y, 0.9f, 0.05f);
      EXPECT_LT(s.position().z, 2 + 0.225f);
    }
  }
}

TEST(PlayerController, FallsJumpsAndLands) {
  Walking s;
  s.root.transform().setPosition({0, 6, 0});
  s.frames(120);
  EXPECT_NEAR(s.position().y, 0.9f, 0.05f);
  EXPECT_TRUE(s.controller.grounded());
  s.held().jump = true;
  float highest = 0;
  // Thirty frames are half a second, about the time a take-off at 5 units per second needs to
  // reach its peak, so the maximum is kept frame by frame.
  for (int i = 0; i < 30; ++i) {
    s.frames(1);
    highest = std::max(highest, s.position().y);
  }
  s.held().jump = false;
  EXPECT_GT(highest, 1.9f);  // about 1.3 units at 5 units per second take-off
  EXPECT_LT(highest, 2.5f);
  s.frames(90);
  EXPECT_NEAR(s.position().y, 0.9f, 0.05f);
}

TEST(PlayerController, LooksAroundWithinItsPitchLimit) {
  Walking s;
  s.held().lookX = 30;
  s.held().lookY = 50;
  // Two frames add up to a yaw of 60 and a requested pitch of 100, which is cut to maxPitch. Yaw
  // is read from the view and pitch from the eye.
  s.frames(2);
  EXPECT_NEAR(s.controller.view->transform().localEulerAngles().y, 60, 1e-3f);
  EXPECT_NEAR(s.controller.eye->transform().localEulerAngles().x, s.controller.maxPitch, 1e-3f);
}

TEST(PlayerController, AFrozenGameOrADeadPlayerDoesNotMove) {
  Walking s;
  s.held().lookX = 30;
  s.held().moveY = 1;
  s.engine.time().setTimeScale(0);
  eng::Vec3 start = s.position();
  s.frames(30);
  EXPECT_EQ(s.position(), start);
  EXPECT_FLOAT_EQ(s.controller.view->transform().localEulerAngles().y, 0);

  // Time runs again, so from here only the missing hit points can hold him still while the same
  // controls stay held.
  s.engine.time().setTimeScale(1);
  s.player().hitPoints = 0;
  s.frames(30);
  EXPECT_NEAR(s.position().z, start.z, 0.05f);
  EXPECT_FLOAT_EQ(s.controller.view->transform().localEulerAngles().y, 0);
}

}  // namespace
