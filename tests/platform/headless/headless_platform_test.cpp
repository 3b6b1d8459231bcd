/*
 * Tests the platform that runs without a window, sound card or real clock. Time moves only by the
 * frame length it is given, input comes from queued events, and host calls and sounds are recorded
 * for reading back. The engine is wired to its host and audio by pointer, so the platform is
 * created first and outlives it.
 */
#include "platform/headless/headless_platform.h"

#include <gtest/gtest.h>

#include "app/frame_loop.h"
#include "engine/engine.h"

namespace {

TEST(HeadlessPlatform, EveryFrameTakesTheFrameLengthAndTheClockIsTheirSum) {
  platform::HeadlessPlatform p(0.05);
  EXPECT_DOUBLE_EQ(p.beginFrame(), 0.05);
  p.setFrameLength(0.1);
  EXPECT_DOUBLE_EQ(p.beginFrame(), 0.1);
  // The clock adds the lengths actually used, 0.05 and then 0.1.
  EXPECT_DOUBLE_EQ(p.now(), 0.15);
  p.sleepUntil(100);  // nothing waits
  EXPECT_DOUBLE_EQ(p.now(), 0.15);
}

TEST(HeadlessPlatform, QueuedEventsArriveWithTheNextPollAndCloseStopsTheLoop) {
  platform::HeadlessPlatform p;
  eng::Engine engine{eng::EngineConfig{nullptr, &p.host(), &p.audio()}};
  app::FrameLoop loop(p, engine);
  p.queueEvent([](eng::RawInput& in) { in.setKey(eng::Key::Escape, true); });
  ASSERT_TRUE(loop.runFrame());
  EXPECT_TRUE(engine.input().pressed(eng::Key::Escape));
  ASSERT_TRUE(loop.runFrame());
  // No release was queued, so the key stays held while the press itself lasts a single frame.
  EXPECT_FALSE(engine.input().pressed(eng::Key::Escape));  // once
  EXPECT_TRUE(engine.input().held(eng::Key::Escape));
  p.close();
  // After closing, the loop refuses to run and the engine's frame count stays at two.
  EXPECT_FALSE(loop.runFrame());
  EXPECT_EQ(engine.time().frameCount(), 2);
}

TEST(HeadlessPlatform, TheEngineCallsAndPlaysThroughItsHostAndOutput) {
  platform::HeadlessPlatform p;
  eng::Engine engine{eng::EngineConfig{nullptr, &p.host(), &p.audio()}};
  engine.host().call("ChaPing", {});
  engine.createObject("speaker").add<eng::AudioSource>().playOneShot(eng::AudioClip{"button"});
  EXPECT_EQ(p.host().takeNew(), std::vector<std::string>{"ChaPing"});
  EXPECT_EQ(p.audio().takeNew(), std::vector<std::string>{"button"});
  p.openWindow({"", 1920, 1080});
  EXPECT_EQ(p.drawableSize(), (platform::DrawableSize{1920, 1080, 1}));
}

}  // namespace
