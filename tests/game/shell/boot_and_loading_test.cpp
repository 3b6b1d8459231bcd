/*
 * Drives the boot scene, the loading panel and the frame-rate component through a real engine, one
 * fixed frame at a time. The fixture registers the real boot scene beside small menu and mission
 * scenes, so a test can load one, run frames and read which scene is active. Waits are checked
 * from both sides: just before the time is up nothing has changed, and shortly after it has.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/options/running_settings.h"
#include "game/shell/loading_manager.h"
#include "game/shell/target_frame.h"
#include "scenes/scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct ShellTest : ::testing::Test {
  eng::Engine engine;

  void SetUp() override {
    engine.scenes().add(scenes::kBoot, scenes::buildBoot);
    // Stand-ins for the real scenes: the loading panel sits in the menu, hidden until a mission
    // starts.
    engine.scenes().add("MainMenu", [](eng::Engine& e) {
      eng::Object& panel = e.createObject("LoadingPanel");
      panel.add<shell::LoadingManager>();
      // Hidden from the start, so the wait begins only when a test shows the panel.
      panel.setActive(false);
    });
    engine.scenes().add("Game", [](eng::Engine& e) { e.createObject("Mission"); });
  }

  // Requests the scene and applies the load at once, so its objects exist before any frame has run
  // and no frame time is spent on the switch.
  void loadNow(const char* name) {
    engine.scenes().load(name);
    engine.applySceneLoad();
  }

  // Runs frames until another `seconds` of time have gone by.
  void runFor(double seconds) {
    // The small margin absorbs rounding in the summed frame times, which could otherwise add a
    // frame. A length between frames rounds up: 0.43 s takes 26 frames.
    for (double t = 0; t + 1e-9 < seconds; t += kFrame) engine.runFrame(kFrame);
  }

  // Passing true lets the search find the panel while it is inactive. Call this only with the menu
  // loaded, since a missing object gives null.
  eng::Object& loadingPanel() { return *engine.find("LoadingPanel", true); }
};

TEST_F(ShellTest, LaunchShowsTheLargeInverseIndicatorAtOnceAndTheMenuAfterOneAndAHalfSeconds) {
  loadNow(scenes::kBoot);
  EXPECT_TRUE(engine.busyIndicator().shown());
  EXPECT_EQ(engine.busyIndicator().style(), eng::BusyIndicator::Style::InversedLarge);

  runFor(1.45);
  EXPECT_EQ(engine.scenes().activeName(), scenes::kBoot);
  runFor(0.1);
  EXPECT_EQ(engine.scenes().activeName(), "MainMenu");
  EXPECT_EQ(engine.find("Preloader", true), nullptr);
  EXPECT_FALSE(engine.busyIndicator().shown());  // the load it stood for is over
}

TEST_F(ShellTest, LoadingPanelStaysUpForTheFullWaitBeforeTheMissionLoads) {
  loadNow("MainMenu");
  loadingPanel().setActive(true);
  // 26 frames make about 0.433 s and the three that follow bring it to 0.483 s, so the load must
  // fall between those two.
  runFor(0.43);
  EXPECT_EQ(engine.scenes().activeName(), "MainMenu");
  EXPECT_TRUE(loadingPanel().activeSelf());
  runFor(0.05);
  EXPECT_EQ(engine.scenes().activeName(), "Game");
}

TEST_F(ShellTest, HidingTheLoadingPanelCancelsTheLoadAndShowingItAgainWaitsAfresh) {
  loadNow("MainMenu");
  loadingPanel().setActive(true);
  runFor(0.3);
  loadingPanel().setActive(false);
  // Far longer than the wait, so a load that was merely delayed by hiding would show here.
  runFor(1.0);
  EXPECT_EQ(engine.scenes().activeName(), "MainMenu");

  loadingPanel().setActive(true);
  // Had the first 0.3 s been kept, the total would now be 0.73 s and the mission would already be
  // active.
  runFor(0.43);
  EXPECT_EQ(engine.scenes().activeName(), "MainMenu");
  runFor(0.05);
  EXPECT_EQ(engine.scenes().activeName(), "Game");
}

TEST_F(ShellTest, TargetFrameTurnsVSyncOffAndWinsBackTheCapWithinAFrame) {
  engine.createObject("Frame").add<shell::TargetFrame>(30);
  engine.runFrame(kFrame);
  EXPECT_EQ(engine.time().vSyncCount(), 0);
  EXPECT_EQ(engine.time().targetFrameRate(), 30);

  // Something else changes the cap; the component must set it again on the next frame, not just
  // once at its start.
  engine.time().setTargetFrameRate(60);
  engine.runFrame(kFrame);
  EXPECT_EQ(engine.time().targetFrameRate(), 30);
}

// The player's cap is a ceiling over the scene's rate, taking effect the frame after it changes.
TEST_F(ShellTest, ThePlayersFrameRateCapIsTheSceneRatesCeiling) {
  auto& frame = engine.createObject("Frame").add<shell::TargetFrame>(60);
  struct Case {
    int sceneRate, playerCap, paced;
  };
  // A player cap of 0 means no cap, and a scene rate of -1 means no limit. Hence {-1, 120} gives
  // 120, where a plain minimum would give -1.
  const Case cases[] = {{60, 0, 60}, {60, 30, 30}, {60, 144, 60}, {-1, 120, 120}, {-1, 0, -1}};
  for (const Case& c : cases) {
    frame.rate = c.sceneRate;
    options::Settings settings;
    settings.display.frameRateCap = c.playerCap;
    options::install(settings, nullptr);
    engine.runFrame(kFrame);
    EXPECT_EQ(engine.time().targetFrameRate(), c.paced) << c.sceneRate << " " << c.playerCap;
  }
  // The settings are installed through a free function and not through this engine, so the
  // defaults are put back for later tests.
  options::install({}, nullptr);
}

}  // namespace
