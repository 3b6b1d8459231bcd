#pragma once
// The platform without a window: every frame takes the same real time, the clock is the sum of
// those frames, nothing waits, the host calls and the sounds are recorded. Tests and the headless
// driver run on it; a script or test sets the frame length and feeds input through input().
#include <functional>
#include <vector>

#include "engine/audio_output.h"
#include "engine/host.h"
#include "platform/platform.h"

namespace platform {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(double frameLength = 1.0 / 60) : frameLength_(frameLength) {}

  bool openWindow(const WindowSettings& settings) override;
  void setVsync(bool) override {}
  bool pollEvents(eng::RawInput& input) override;
  void capturePointer(bool captured) override { pointerCaptured_ = captured; }
  double beginFrame() override;
  double now() const override { return now_; }
  void sleepUntil(double) override {}
  DrawableSize drawableSize() const override { return size_; }
  void present() override {}
  eng::RecordingHost& host() override { return host_; }
  eng::RecordingAudio& audio() override { return audio_; }

  double frameLength() const { return frameLength_; }
  void setFrameLength(double seconds) { frameLength_ = seconds; }
  // An event for the next poll to apply, after it has started the frame's events (a key went
  // down, the pointer moved).
  void queueEvent(std::function<void(eng::RawInput&)> event) {
    events_.push_back(std::move(event));
  }
  // Asks the loop to stop at the next poll, as closing a window would.
  void close() { open_ = false; }
  // What the game last had the pointer do.
  bool pointerCaptured() const { return pointerCaptured_; }

 private:
  double frameLength_;
  double now_ = 0;
  bool open_ = true;
  bool pointerCaptured_ = false;
  std::vector<std::function<void(eng::RawInput&)>> events_;
  DrawableSize size_{1280, 720, 1};
  eng::RecordingHost host_;
  eng::RecordingAudio audio_;
};

}  // namespace platform
