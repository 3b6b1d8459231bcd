/*
 * Checks when sequences and delayed calls resume, and what stops them. A sequence runs up to its
 * first wait inside the call that starts it, and from then on advances as frames run. The tests
 * step the engine by a fixed frame time and either count frames until a named step shows up or
 * compare the whole list of steps.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

// Sixty frames make one second, so a wait turns directly into a frame count: 1.5 s is 90 frames.
constexpr double kFrame = 1.0 / 60;

class Runner : public eng::Behaviour<Runner> {
 public:
  static constexpr std::string_view kTypeName = "Runner";
  std::vector<std::string> steps;

  // The coroutine frame keeps its own copy of seconds but reaches steps through this, so the
  // component has to be alive whenever the sequence resumes.
  eng::Sequence gameWait(double seconds) {
    steps.push_back("begin");
    co_await eng::WaitSeconds{seconds};
    steps.push_back("after game wait");
  }
  eng::Sequence realWait(double seconds) {
    co_await eng::WaitRealSeconds{seconds};
    steps.push_back("after real wait");
  }
  eng::Sequence frames() {
    co_await eng::NextFrame{};
    steps.push_back("frame 1");
    co_await eng::NextFrame{};
    steps.push_back("frame 2");
  }
};

struct SequenceTest : ::testing::Test {
  // The order of these three members matters: each later initialiser uses the one before it.
  eng::Engine engine;
  eng::Object& object = engine.createObject("runner");
  Runner& runner = object.add<Runner>();

  // Gives the 1-based number of the frame after which the step is present, or -1 if the limit runs
  // out. It looks for the step anywhere in the list, so an entry left from an earlier run would
  // count as found after one frame.
  int framesUntil(const std::string& step, int limit = 100000) {
    for (int i = 1; i <= limit; ++i) {
      engine.runFrame(kFrame);
      if (std::find(runner.steps.begin(), runner.steps.end(), step) != runner.steps.end()) return i;
    }
    return -1;
  }
};

TEST_F(SequenceTest, FirstStepRunsInsideTheStartingCall) {
  runner.startSequence(runner.gameWait(1));
  EXPECT_EQ(runner.steps, (std::vector<std::string>{"begin"}));
}

TEST_F(SequenceTest, GameTimeWaitEndsOnTheFrameThatReachesIt) {
  runner.startSequence(runner.gameWait(1.5));
  EXPECT_EQ(framesUntil("after game wait"), 90);
}

TEST_F(SequenceTest, GameTimeWaitStandsStillAtScaleZeroAndSlowsAtSmallScale) {
  engine.time().setTimeScale(0);
  runner.startSequence(runner.gameWait(0.1));
  // 600 frames are ten real seconds, a hundred times the wait, yet no game time passes.
  EXPECT_EQ(framesUntil("after game wait", 600), -1);
  // The same sequence goes on waiting here; it is not started again.
  engine.time().setTimeScale(0.001f);
  // 0.1 s of game time at a thousandth of speed is 100 s of real time: 6000 frames.
  int frames = framesUntil("after game wait");
  // The tolerance absorbs rounding, as 0.001f is inexact and thousands of tiny steps are summed.
  EXPECT_NEAR(frames, 6000, 2);
}

TEST_F(SequenceTest, RealTimeWaitIgnoresTheTimeScale) {
  engine.time().setTimeScale(0);
  runner.startSequence(runner.realWait(1));
  EXPECT_EQ(framesUntil("after real wait"), 60);
}

TEST_F(SequenceTest, NextFrameWaitsOneFrameEach) {
  runner.startSequence(runner.frames());
  engine.runFrame(kFrame);
  EXPECT_EQ(runner.steps, (std::vector<std::string>{"frame 1"}));
  engine.runFrame(kFrame);
  EXPECT_EQ(runner.steps, (std::vector<std::string>{"frame 1", "frame 2"}));
}

TEST_F(SequenceTest, DeactivationStopsSequencesButDisablingTheComponentDoesNot) {
  runner.startSequence(runner.gameWait(0.1));
  runner.setEnabled(false);
  EXPECT_GT(framesUntil("after game wait"), 0);

  // Without this the entry from the first sequence would satisfy the search below.
  runner.steps.clear();
  runner.startSequence(runner.gameWait(0.1));
  // No frame runs between the two calls, so a check of the active state made once per frame would
  // miss the change; switching off has to stop the sequence itself.
  object.setActive(false);
  object.setActive(true);
  EXPECT_EQ(framesUntil("after game wait", 60), -1) << "a stopped sequence never resumes";
}

TEST_F(SequenceTest, ParentDeactivationStopsChildSequences) {
  eng::Object& parent = engine.createObject("parent");
  eng::Object& child = engine.createObject("child", &parent);
  Runner& inner = child.add<Runner>();
  inner.startSequence(inner.gameWait(0.1));
  parent.setActive(false);
  parent.setActive(true);
  for (int i = 0; i < 30; ++i) engine.runFrame(kFrame);
  // 30 frames are 0.5 s, five times the wait. The first step stays listed because it ran before
  // the parent was switched off.
  EXPECT_EQ(inner.steps, (std::vector<std::string>{"begin"}));
}

class SelfStopper : public eng::Behaviour<SelfStopper> {
 public:
  static constexpr std::string_view kTypeName = "SelfStopper";
  int after = 0;
  eng::Sequence hideSelfThenContinue() {
    co_await eng::NextFrame{};
    object().setActive(false);  // stops this very sequence while it runs
    // Stopping does not cut the running code short: it carries on to the next co_await, so this
    // line still runs and the coroutine frame must stay valid until then.
    ++after;
    co_await eng::NextFrame{};
    ++after;
  }
};

TEST_F(SequenceTest, SequenceThatDeactivatesItsOwnObjectEndsSafely) {
  auto& stopper = engine.createObject("stopper").add<SelfStopper>();
  stopper.startSequence(stopper.hideSelfThenContinue());
  for (int i = 0; i < 5; ++i) engine.runFrame(kFrame);
  // One means the sequence ran on to its next wait after the stop and was not resumed from there.
  EXPECT_EQ(stopper.after, 1);
}

TEST_F(SequenceTest, InvokeRunsAfterGameDelayUnlessOwnerDestroyed) {
  int calls = 0;
  runner.invoke(1.0, [&] { ++calls; });
  // 59 frames are about 0.983 s, just short of the delay; the 60th reaches it.
  for (int i = 0; i < 59; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(calls, 0);
  engine.runFrame(kFrame);
  EXPECT_EQ(calls, 1);

  runner.invoke(0.5, [&] { ++calls; });
  // Destroying the owner before the 0.5 s are up cancels the call; the 60 frames that follow cover
  // twice the delay.
  engine.destroy(object);
  for (int i = 0; i < 60; ++i) engine.runFrame(kFrame);
  EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

class Waiter : public eng::Behaviour<Waiter> {
 public:
  static constexpr std::string_view kTypeName = "Waiter";
  // The pointer is taken by value so that the coroutine frame holds a share of the flag: the wait
  // itself sees only a raw pointer, which would dangle if the caller let go of the last share.
  eng::Sequence waitOnOwnedFlag(std::shared_ptr<bool> flag) {
    co_await eng::WaitUntil{flag.get()};
    ++resumed;
  }
  int resumed = 0;
};

TEST(SequenceTeardown, FlagWaitResumesOnceTheFlagIsSet) {
  eng::Engine engine;
  Waiter& waiter = engine.createObject("waiter").add<Waiter>();
  auto flag = std::make_shared<bool>(false);
  waiter.startSequence(waiter.waitOnOwnedFlag(flag));
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(waiter.resumed, 0);
  *flag = true;
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(waiter.resumed, 1);
}

// A sequence suspended while it owns state is torn down when its object goes; the state must be
// released exactly once.
TEST(SequenceTeardown, OwnedStateIsReleasedOnceWhenTheSequenceStops) {
  auto flag = std::make_shared<bool>(false);
  {
    eng::Engine engine;
    eng::Object& o = engine.createObject("waiter");
    Waiter& waiter = o.add<Waiter>();
    waiter.startSequence(waiter.waitOnOwnedFlag(flag));
    engine.runFrame(1.0 / 60);
    // The test holds one share and the suspended sequence at least one more.
    EXPECT_GT(flag.use_count(), 1);
    engine.destroy(o);
    engine.runFrame(1.0 / 60);
  }
  // Back to the test's own share; a coroutine frame that was never destroyed would keep the count
  // above 1.
  EXPECT_EQ(flag.use_count(), 1);
}

}  // namespace
