#include "game/shell/target_frame.h"

#include "game/options/running_settings.h"

namespace shell {

void TargetFrame::describe(eng::TypeBuilder<TargetFrame>& t) {
  t.field("rate", &TargetFrame::rate);
}

void TargetFrame::onStart() {
  engine().time().setVSyncCount(0);
}

// The player's frame-rate cap is the ceiling: a scene may run slower than it, never faster.
void TargetFrame::onUpdate() {
  eng::Time& time = engine().time();
  const int cap = options::current().display.frameRateCap;
  const int wanted = cap > 0 && (rate <= 0 || rate > cap) ? cap : rate;
  if (time.targetFrameRate() != wanted) time.setTargetFrameRate(wanted);
}

}  // namespace shell
