#pragma once
// Throwing grenades from the stored stock: a throw needs at least one grenade in the profile,
// takes one off the store and refreshes the mission's HUD count.
#include <string_view>

#include "engine/engine.h"
#include "game/kit/explosion.h"

namespace kit {

class GrenadeThrow : public eng::Behaviour<GrenadeThrow> {
 public:
  static constexpr std::string_view kTypeName = "GrenadeThrow";
  static void describe(eng::TypeBuilder<GrenadeThrow>& t);

  eng::ObjectRef throwFrom;  // the player's eye: grenades leave along its view
  float throwSpeed = 14;     // scene units per second
  float lift = 4;            // added upwards, for an arc
  float interval = 1;        // game seconds between two throws
  float fuseSeconds = 2;
  Blast blast;

  // Throws one grenade if the stock and the interval allow. Returns whether it did.
  bool throwOne();

 private:
  double nextThrowAt_ = 0;
};

}  // namespace kit
