#include "game/shell/target_frame.h"

namespace shell {

void TargetFrame::describe(eng::TypeBuilder<TargetFrame>& t) {
  t.field("rate", &TargetFrame::rate);
}

void TargetFrame::onStart() {
  engine().time().setVSyncCount(0);
}

void TargetFrame::onUpdate() {
  eng::Time& time = engine().time();
  if (time.targetFrameRate() != rate) time.setTargetFrameRate(rate);
}

}  // namespace shell
