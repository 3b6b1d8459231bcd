#include "game/kit/slow_motion.h"

namespace kit {

void SlowMotion::describe(eng::TypeBuilder<SlowMotion>& t) {
  t.field("timeScale", &SlowMotion::timeScale)
      .field("realSeconds", &SlowMotion::realSeconds)
      .field("chance", &SlowMotion::chance);
  t.property("running", &SlowMotion::running);
}

void SlowMotion::headShotKill(bool forced) {
  if (forced || engine().random().value01() < chance) begin();
}

void SlowMotion::begin() {
  eng::Time& time = engine().time();
  // Normal speed, or our own slow motion being extended; anything else owns the clock.
  if (!isActiveAndEnabled() || (!running_ && time.timeScale() != 1)) return;
  stopSequences();
  running_ = true;
  time.setTimeScale(timeScale);
  startSequence(run());
}

void SlowMotion::handOver() {
  stopSequences();
  running_ = false;
}

eng::Sequence SlowMotion::run() {
  co_await eng::WaitRealSeconds{realSeconds};
  end();
}

void SlowMotion::end() {
  running_ = false;
  eng::Time& time = engine().time();
  if (time.timeScale() != 0) time.setTimeScale(1);
}

// Leaving the scene or losing the player mid-effect still gives the clock back.
void SlowMotion::onDisable() {
  if (running_) end();
}

}  // namespace kit
