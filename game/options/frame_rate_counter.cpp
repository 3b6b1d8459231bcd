/*
 * Counts updates until kSpan has passed, then divides them by the time really elapsed, so a late
 * last frame still gives a true average.
 */
#include "game/options/frame_rate_counter.h"

#include <cmath>
#include <string>

#include "game/options/running_settings.h"

namespace options {

void FrameRateCounter::describe(eng::TypeBuilder<FrameRateCounter>& t) {
  t.field("label", &FrameRateCounter::label);
}

void FrameRateCounter::onUpdate() {
  eng::Text* text = label.get();
  if (!text) return;
  const bool shown = current().gameplay.showFps;
  if (text->object().activeSelf() != shown) text->object().setActive(shown);
  const double now = engine().time().realTime();
  // The first update only starts the clock: its frame has no interval to count.
  if (since_ < 0) {
    since_ = now;
    return;
  }
  ++frames_;
  if (now - since_ < kSpan) return;
  text->text = std::to_string(std::lround(frames_ / (now - since_))) + " FPS";
  frames_ = 0;
  since_ = now;
}

}  // namespace options
