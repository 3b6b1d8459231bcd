#pragma once
// The kit's own slow motion after a head-shot kill: the game runs at a fraction of its speed for
// a moment of real time. It only ever slows a running game: it never starts over a frozen one
// (pause, result panels: time scale 0) or over another effect's clock, and when it ends it leaves
// a frozen game frozen and puts any other back to normal speed.
#include <string_view>

#include "engine/engine.h"

namespace kit {

class SlowMotion : public eng::Behaviour<SlowMotion> {
 public:
  static constexpr std::string_view kTypeName = "SlowMotion";
  static void describe(eng::TypeBuilder<SlowMotion>& t);

  float timeScale = 0.25f;   // while it runs
  float realSeconds = 1.5f;  // how long it runs
  float chance = 0.3f;       // of a head-shot kill that is not forced

  bool running() const { return running_; }
  // A head-shot kill: slows the game if forced, else by chance.
  void headShotKill(bool forced);
  // Starts (or restarts) the effect.
  void begin();
  // Stops the effect without touching the clock, for an effect that takes the clock over.
  void handOver();

  void onDisable() override;

 private:
  eng::Sequence run();
  void end();
  bool running_ = false;
};

}  // namespace kit
