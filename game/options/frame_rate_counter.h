#pragma once
// The frame-rate counter in the window's corner, shown while the player has SHOW FPS on: frames
// counted over half a second of real time, so the figure holds still enough to read.
#include "engine/engine.h"

namespace options {

class FrameRateCounter : public eng::Behaviour<FrameRateCounter> {
 public:
  static constexpr std::string_view kTypeName = "FrameRateCounter";
  static void describe(eng::TypeBuilder<FrameRateCounter>& t);

  static constexpr double kSpan = 0.5;  // real seconds a figure counts over

  // Set by the scene.
  eng::ComponentRef<eng::Text> label;

  void onUpdate() override;

 private:
  int frames_ = 0;
  double since_ = -1;
};

}  // namespace options
