#pragma once
// Keeps the particle effect on its object moving at real speed while game time is stopped
// (pause, end panels) or slowed (the kill cam): each frame it advances the effect, children
// included, by the real time since the previous frame.
#include "engine/engine.h"

namespace shell {

class UnScaledTime : public eng::Behaviour<UnScaledTime> {
 public:
  static constexpr std::string_view kTypeName = "UnScaledTime";
  static void describe(eng::TypeBuilder<UnScaledTime>& t);

  double lastTime = 0;  // real seconds since start at the last advance
  eng::ComponentRef<eng::ParticleEffect> particle;

  void onAwake() override;
  void onStart() override;
  void onUpdate() override;
};

}  // namespace shell
