/*
 * Checks the slow-motion effect through the engine's time scale: starting it drops the scale to
 * 0.25 for one real second, then the scale returns to 1 unless something else has set it
 * meanwhile. Frames are fed in real time, so the waits do not stretch with the slowed game.
 */
#include "game/kit/slow_motion.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

struct Clock {
  eng::Engine engine;
  kit::SlowMotion& slow = engine.createObject("Player").add<kit::SlowMotion>();
  eng::Time& time = engine.time();
  Clock() {
    slow.timeScale = 0.25f;
    slow.realSeconds = 1;
    engine.runFrame(1.0 / 60);
  }
  // Runs whole frames and drops any fraction of one: 0.5 gives 30 frames.
  void realSeconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.runFrame(1.0 / 60);
  }
};

TEST(SlowMotion, SlowsForAMomentOfRealTimeThenGivesNormalSpeedBack) {
  Clock c;
  c.slow.begin();
  EXPECT_FLOAT_EQ(c.time.timeScale(), 0.25f);
  c.realSeconds(0.5);
  EXPECT_FLOAT_EQ(c.time.timeScale(), 0.25f);
  // 1.1 s in total, just past the one-second effect.
  c.realSeconds(0.6);
  EXPECT_FLOAT_EQ(c.time.timeScale(), 1);
  EXPECT_FALSE(c.slow.running());
}

TEST(SlowMotion, AFreezeDuringTheEffectOutlastsIt) {
  Clock c;
  c.slow.begin();
  c.realSeconds(0.5);
  c.time.setTimeScale(0);  // the pause or a result panel
  c.realSeconds(1);
  EXPECT_EQ(c.time.timeScale(), 0);
  EXPECT_FALSE(c.slow.running());
}

TEST(SlowMotion, NeverStartsOverAFrozenOrOtherwiseSlowedGame) {
  for (float scale : {0.f, 0.001f}) {
    SCOPED_TRACE(scale);
    Clock c;
    c.time.setTimeScale(scale);
    c.slow.begin();
    // Even a forced kill must leave a scale that is not normal speed alone.
    c.slow.headShotKill(true);
    EXPECT_FALSE(c.slow.running());
    c.realSeconds(2);
    EXPECT_FLOAT_EQ(c.time.timeScale(), scale);
  }
}

TEST(SlowMotion, AnotherKillExtendsIt) {
  Clock c;
  c.slow.begin();
  c.realSeconds(0.7);
  c.slow.headShotKill(true);
  c.realSeconds(0.7);
  // 1.4 s after the start but only 0.7 s after the second kill; the next 0.4 s passes the extended
  // end.
  EXPECT_FLOAT_EQ(c.time.timeScale(), 0.25f);
  c.realSeconds(0.4);
  EXPECT_FLOAT_EQ(c.time.timeScale(), 1);
}

TEST(SlowMotion, HandingOverLeavesTheClockToTheNewOwner) {
  Clock c;
  c.slow.begin();
  c.slow.handOver();
  c.time.setTimeScale(0.001f);  // the kill cam's bullet
  c.realSeconds(2);
  EXPECT_FLOAT_EQ(c.time.timeScale(), 0.001f);
}

TEST(SlowMotion, AnUnforcedKillSlowsByChance) {
  Clock c;
  c.slow.chance = 0;
  c.slow.headShotKill(false);
  EXPECT_FALSE(c.slow.running());
  c.slow.chance = 1;
  c.slow.headShotKill(false);
  EXPECT_TRUE(c.slow.running());
}

TEST(SlowMotion, LosingThePlayerMidEffectRestoresNormalSpeed) {
  Clock c;
  c.slow.begin();
  c.slow.object().setActive(false);
  EXPECT_FLOAT_EQ(c.time.timeScale(), 1);
}

}  // namespace
