#pragma once
// Holds the frame-rate cap of its scene at `rate`, or at the player's frame-rate cap when that is
// lower, with vertical sync off so the cap alone paces the game. Re-applied every frame, so
// whatever else changes the cap is undone a frame later.
#include "engine/engine.h"

namespace shell {

class TargetFrame : public eng::Behaviour<TargetFrame> {
 public:
  static constexpr std::string_view kTypeName = "TargetFrame";
  static void describe(eng::TypeBuilder<TargetFrame>& t);

  // Every placed instance carries its own rate: there is no default.
  explicit TargetFrame(int rate) : rate(rate) {}

  int rate;  // frames per second

  void onStart() override;
  void onUpdate() override;
};

}  // namespace shell
