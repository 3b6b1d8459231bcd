/*
 * Advances the real clock by the whole frame and the game clock by a capped, then scaled step.
 */
#include "engine/time.h"

#include <algorithm>

namespace eng {

void Time::beginFrame(double realSeconds) {
  ++frameCount_;
  realDelta_ = static_cast<float>(realSeconds);
  realTime_ += realSeconds;
  deltaTime_ = std::min(kMaxDelta, static_cast<float>(realSeconds)) * timeScale_;
  gameTime_ += deltaTime_;
}

}  // namespace eng
