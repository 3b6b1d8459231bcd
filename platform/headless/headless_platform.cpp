/*
 * Advances simulated time by a set frame length and replays queued events into the engine's input.
 */
#include "platform/headless/headless_platform.h"

namespace platform {

bool HeadlessPlatform::openWindow(const WindowSettings& settings) {
  size_ = {settings.width, settings.height, 1};
  open_ = true;
  return true;
}

bool HeadlessPlatform::pollEvents(eng::RawInput& input) {
  input.beginFrame();
  std::vector<std::function<void(eng::RawInput&)>> events;
  // Emptied before running, so an event queued by another event waits for the next poll.
  events.swap(events_);
  for (auto& event : events) event(input);
  return open_;
}

double HeadlessPlatform::beginFrame() {
  now_ += frameLength_;
  return frameLength_;
}

}  // namespace platform
