/*
 * Exercises three small components that scene objects carry: one hides its object after a second,
 * one turns it, and one keeps particle effects at real speed. Each test builds its objects
 * directly in a bare engine and runs fixed frames. The time scale is the thread between them: the
 * hide waits on game time, while turning and the particle effects ignore it.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/shell/destroy_after_time.h"
#include "game/shell/rotate.h"
#include "game/shell/un_scaled_time.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct SceneBehavioursTest : ::testing::Test {
  eng::Engine engine;

  void runFor(double seconds) {
    // The margin stops rounding from adding a frame: one second must be 60 frames, as a 61st would
    // put the particle times about 0.017 s out, well past their tolerance.
    for (double t = 0; t + 1e-9 < seconds; t += kFrame) engine.runFrame(kFrame);
  }
};

TEST_F(SceneBehavioursTest, PopUpShownWhileTimeStandsStillHidesOneGameSecondAfterTimeRunsAgain) {
  engine.time().setTimeScale(0);
  eng::Object& popUp = engine.createObject("HeadShotText");
  popUp.add<shell::DestroyAfterTime>();
  // Three seconds of frames pass, but at time scale 0 none of it counts towards the hide.
  runFor(3);
  EXPECT_TRUE(popUp.activeSelf());

  engine.time().setTimeScale(1);
  runFor(0.95);
  EXPECT_TRUE(popUp.activeSelf());
  runFor(0.1);
  EXPECT_FALSE(popUp.activeSelf());
}

TEST_F(SceneBehavioursTest, PopUpHidesOneSecondAfterItFirstAppearedAndCanBeShownAgain) {
  eng::Object& popUp = engine.createObject("HeadShotText");
  popUp.add<shell::DestroyAfterTime>();
  runFor(0.5);
  popUp.setActive(true);  // already visible: no new hide
  // Together with the first half second this makes 1.05 s since the pop-up appeared. Had the
  // repeated show restarted the wait, it would stay visible until 1.5 s.
  runFor(0.55);
  EXPECT_FALSE(popUp.activeSelf());

  // This time the object really was hidden, so showing it starts a new full second.
  popUp.setActive(true);
  runFor(0.95);
  EXPECT_TRUE(popUp.activeSelf());
  runFor(0.1);
  EXPECT_FALSE(popUp.activeSelf());
}

TEST_F(SceneBehavioursTest, RotateTurnsByItsSpeedEachFrameAboutZOnlyWhateverTheTimeScale) {
  struct Case {
    int speed;
    float timeScale;
  };
  for (Case c : {Case{5, 1}, Case{-5, 1}, Case{0, 1}, Case{7, 0}, Case{7, 0.001f}}) {
    engine.time().setTimeScale(c.timeScale);
    eng::Object& spinner = engine.createObject("Spinner");
    spinner.transform().setLocalEulerAngles({10, 20, 30});
    spinner.add<shell::Rotate>().speed = c.speed;
    for (int frame = 0; frame < 3; ++frame) engine.runFrame(kFrame);
    // The speed is degrees per frame, not per second: 5 over three frames takes z from 30 to 45,
    // and 7 reaches 51 even with time stopped. x and y must stay as set.
    EXPECT_EQ(spinner.transform().localEulerAngles(), (eng::Vec3{10, 20, 30.0f + 3 * c.speed}))
        << "speed " << c.speed << " at time scale " << c.timeScale;
    engine.destroy(spinner);
  }
}

TEST_F(SceneBehavioursTest, RotateStaysWithinOneTurn) {
  eng::Object& spinner = engine.createObject("Spinner");
  spinner.add<shell::Rotate>().speed = 100;
  for (int frame = 0; frame < 4; ++frame) engine.runFrame(kFrame);
  // Four frames of 100 degrees make 400, which wraps to 40.
  EXPECT_FLOAT_EQ(spinner.transform().localEulerAngles().z, 40);
}

TEST_F(SceneBehavioursTest, ParticleEffectAndItsChildrenMoveAtRealSpeedWhateverTheTimeScale) {
  for (float timeScale : {0.0f, 0.001f, 1.0f}) {
    engine.time().setTimeScale(timeScale);
    eng::Object& sparks = engine.createObject("Sparks");
    auto& effect = sparks.add<eng::ParticleEffect>();
    auto& childEffect = engine.createObject("Embers", &sparks).add<eng::ParticleEffect>();
    // Added to the parent alone, yet the child's effect must follow real time too.
    sparks.add<shell::UnScaledTime>();

    engine.runFrame(kFrame);  // start: measured from here
    runFor(1.0);
    EXPECT_NEAR(effect.time, 1.0, 1e-4) << "time scale " << timeScale;
    EXPECT_NEAR(childEffect.time, 1.0, 1e-4) << "time scale " << timeScale;
    engine.destroy(sparks);
  }
}

}  // namespace
