#include "app/frame_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/options/running_settings.h"

namespace {

using Steps = std::vector<std::string>;

// A platform that writes down every call the loop makes, in order, and plays back a clock that
// moves by a fixed frame and by whatever the loop sleeps.
class RecordingPlatform : public platform::Platform {
 public:
  Steps steps;
  bool closed = false;
  double frame = 0.025;
  double clock = 10;
  eng::Key keyDown = eng::Key::Unknown;  // goes down during the next poll

  bool openWindow(const platform::WindowSettings& w) override {
    static const char* kModes[] = {"windowed", "borderless", "fullscreen"};
    steps.push_back("window " + std::to_string(w.width) + "x" + std::to_string(w.height) + " " +
                    kModes[static_cast<int>(w.mode)]);
    return true;
  }
  void setVsync(bool on) override { steps.push_back(on ? "vsync on" : "vsync off"); }
  void capturePointer(bool on) override {
    steps.push_back(on ? "pointer captured" : "pointer free");
  }
  bool pollEvents(eng::RawInput& input) override {
    steps.push_back("poll");
    input.beginFrame();
    if (keyDown != eng::Key::Unknown) input.setKey(keyDown, true);
    return !closed;
  }
  double beginFrame() override {
    steps.push_back("begin");
    clock += frame;
    return frame;
  }
  double now() const override { return clock; }
  void sleepUntil(double time) override {
    steps.push_back("sleep until " + std::to_string(time));
    clock = time;
  }
  platform::DrawableSize drawableSize() const override { return {640, 360, 2}; }
  void present() override { steps.push_back("present"); }
  eng::RecordingHost& host() override { return host_; }
  eng::RecordingAudio& audio() override { return audio_; }

 private:
  eng::RecordingHost host_;
  eng::RecordingAudio audio_;
};

// Writes down the engine's frame as the frame's components see it.
class FrameProbe : public eng::Behaviour<FrameProbe> {
 public:
  static constexpr std::string_view kTypeName = "FrameProbe";
  Steps* steps = nullptr;
  void onUpdate() override {
    const eng::Time& t = engine().time();
    std::string seen = "update dt=" + std::to_string(t.unscaledDeltaTime());
    if (engine().input().pressed(eng::Key::Space)) seen += " space";
    steps->push_back(seen);
  }
};

// Closes the window during the third frame.
class Closer : public eng::Behaviour<Closer> {
 public:
  static constexpr std::string_view kTypeName = "Closer";
  RecordingPlatform* platform = nullptr;
  void onUpdate() override {
    if (engine().time().frameCount() == 3) platform->closed = true;
  }
};

class DrawRecorder : public platform::Renderer {
 public:
  explicit DrawRecorder(Steps& steps) : steps_(steps) {}
  void draw(const eng::Engine& engine, const platform::DrawableSize& target) override {
    steps_.push_back("draw frame " + std::to_string(engine.time().frameCount()) + " at " +
                     std::to_string(target.width) + "x" + std::to_string(target.height));
  }

 private:
  Steps& steps_;
};

// Asks for the pointer captured in frames 2 and 3.
class Aimer : public eng::Behaviour<Aimer> {
 public:
  static constexpr std::string_view kTypeName = "Aimer";
  void onUpdate() override {
    const long long frame = engine().time().frameCount();
    if (frame == 2 || frame == 3) engine().input().capturePointer();
  }
};

// The player's settings with vertical sync off, so the scene's own settings pace the loop.
options::Settings withoutVsync() {
  options::Settings settings;
  settings.display.vsync = false;
  return settings;
}

struct LoopScene {
  RecordingPlatform platform;
  eng::Engine engine{eng::EngineConfig{nullptr, &platform.host(), &platform.audio()}};
  DrawRecorder renderer{platform.steps};
  app::FrameLoop loop{platform, engine, &renderer};

  LoopScene() {
    options::install(withoutVsync(), nullptr);
    engine.createObject("probe").add<FrameProbe>().steps = &platform.steps;
    engine.time().setVSyncCount(0);
    engine.time().setTargetFrameRate(-1);
  }
  ~LoopScene() { options::install({}, nullptr); }
};

TEST(FrameLoop, PollsThenRunsTheFrameForItsTimeThenDrawsThenPresents) {
  LoopScene s;
  s.platform.keyDown = eng::Key::Space;
  ASSERT_TRUE(s.loop.runFrame());
  EXPECT_EQ(s.platform.steps, (Steps{"poll", "begin", "update dt=0.025000 space",
                                     "draw frame 1 at 640x360", "present", "vsync off"}));
}

TEST(FrameLoop, AClosedWindowRunsNoFrame) {
  LoopScene s;
  s.platform.closed = true;
  EXPECT_FALSE(s.loop.runFrame());
  EXPECT_EQ(s.platform.steps, Steps{"poll"});
  EXPECT_EQ(s.engine.time().frameCount(), 0);
}

TEST(FrameLoop, RunGoesOnUntilTheWindowCloses) {
  LoopScene s;
  s.engine.createObject("closer").add<Closer>().platform = &s.platform;
  s.loop.run();
  EXPECT_EQ(s.engine.time().frameCount(), 3);
}

TEST(FrameLoop, PacesToTheFrameRateSettings) {
  struct Case {
    int vSyncCount;
    int targetFrameRate;
    Steps afterPresent;
  };
  // The frame starts at 10.025 (the platform's clock after its frame).
  const Case cases[] = {
      {0, 40, {"vsync off", "sleep until 10.050000"}},  // a cap with no vertical sync
      {1, 40, {"vsync on"}},                            // the display's refresh paces instead
      {0, -1, {"vsync off"}},                           // as fast as it goes
  };
  for (const Case& c : cases) {
    LoopScene s;
    s.engine.time().setVSyncCount(c.vSyncCount);
    s.engine.time().setTargetFrameRate(c.targetFrameRate);
    s.loop.runFrame();
    const Steps& steps = s.platform.steps;
    auto present = std::find(steps.begin(), steps.end(), "present");
    ASSERT_NE(present, steps.end());
    EXPECT_EQ(Steps(present + 1, steps.end()), c.afterPresent)
        << c.vSyncCount << " " << c.targetFrameRate;
  }
}

// The player's vertical sync holds whatever the scene says; a frame-rate cap still paces under it.
TEST(FrameLoop, ThePlayersVsyncAndTheirWindowReachThePlatform) {
  LoopScene s;
  options::Settings settings;  // vertical sync on
  options::install(settings, nullptr);
  s.engine.time().setTargetFrameRate(40);
  s.loop.runFrame();
  auto present = std::find(s.platform.steps.begin(), s.platform.steps.end(), "present");
  EXPECT_EQ(Steps(present + 1, s.platform.steps.end()),
            (Steps{"vsync on", "sleep until 10.050000"}));

  // The window opened as the settings say, so only a change reshapes it, once.
  s.platform.steps.clear();
  settings.display.mode = options::DisplaySettings::Mode::Borderless;
  settings.display.width = 1920;
  settings.display.height = 1080;
  options::change(settings);
  s.loop.runFrame();
  s.loop.runFrame();
  Steps windows;
  for (const auto& step : s.platform.steps)
    if (step.rfind("window", 0) == 0) windows.push_back(step);
  EXPECT_EQ(windows, Steps{"window 1920x1080 borderless"});
}

TEST(FrameLoop, ThePlayersInterfaceScaleReachesTheEngineFromTheNextFrame) {
  LoopScene s;
  s.loop.runFrame();
  EXPECT_EQ(s.engine.interfaceScale(), 1);
  options::Settings settings = withoutVsync();
  settings.display.uiScale = 0.8f;
  options::change(settings);
  s.loop.runFrame();
  EXPECT_EQ(s.engine.interfaceScale(), 0.8f);
}

TEST(FrameLoop, TellsThePlatformOfAVsyncChangeOnce) {
  LoopScene s;
  s.engine.time().setVSyncCount(1);
  s.loop.runFrame();
  s.loop.runFrame();
  s.engine.time().setVSyncCount(0);
  s.loop.runFrame();
  Steps vsync;
  for (const auto& step : s.platform.steps)
    if (step.rfind("vsync", 0) == 0) vsync.push_back(step);
  EXPECT_EQ(vsync, (Steps{"vsync on", "vsync off"}));
}

TEST(FrameLoop, PassesTheFramesWishForThePointerOnWhenItChanges) {
  LoopScene s;
  s.engine.createObject("aimer").add<Aimer>();
  for (int i = 0; i < 5; ++i) s.loop.runFrame();
  Steps pointer;
  int frame = 0;
  for (const auto& step : s.platform.steps) {
    if (step == "poll") ++frame;
    if (step.rfind("pointer", 0) == 0)
      pointer.push_back(step + " in frame " + std::to_string(frame));
  }
  // Before the frame is drawn, so a paused frame already shows a free pointer.
  EXPECT_EQ(pointer, (Steps{"pointer captured in frame 2", "pointer free in frame 4"}));
  auto captured = std::find(s.platform.steps.begin(), s.platform.steps.end(), "pointer captured");
  ASSERT_NE(captured, s.platform.steps.end());
  EXPECT_EQ(*(captured + 1), "draw frame 2 at 640x360");
}

}  // namespace
