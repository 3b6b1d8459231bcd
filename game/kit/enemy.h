#pragma once
// An enemy's damage component, on the enemy's root object: its hit points and its death. The
// first hit that brings the hit points to 0 or below kills it, whoever dealt it, and the mission
// hears of the kill before the enemy's own death handling runs.
#include <string_view>

#include "engine/engine.h"

namespace kit {

class Enemy : public eng::Behaviour<Enemy> {
 public:
  static constexpr std::string_view kTypeName = "Enemy";
  static void describe(eng::TypeBuilder<Enemy>& t);

  float hitPoints = 100;
  float maxHitPoints = 100;
  // When the last shot or blast that struck him and left him standing landed (game seconds, -1
  // for never), for his figure to flinch.
  double lastHitAt = -1;

  bool dead() const { return dead_; }
  // Takes damage points; returns whether this hit killed.
  bool takeHit(float damage);
  // Death that does not pass through damage (the kill cam's bullet): nothing is counted.
  void dieUncounted();

 private:
  void onDeath();
  bool dead_ = false;
};

}  // namespace kit
