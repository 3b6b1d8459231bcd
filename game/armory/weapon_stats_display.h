#pragma once
// The upgrade panel's figures for the weapon it shows: damage, magazine and range at the weapon's
// levels and after the next step of each, as bars against the best of its class (every weapon of
// the class fully upgraded), with the figures beside them. Read from the profile every frame, so a
// step bought shows at once.
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace armory {

class WeaponStatsDisplay : public eng::Behaviour<WeaponStatsDisplay> {
 public:
  static constexpr std::string_view kTypeName = "WeaponStatsDisplay";
  static void describe(eng::TypeBuilder<WeaponStatsDisplay>& t);

  // Set by the scene, one of each per stat: damage, magazine, range.
  std::vector<eng::ComponentRef<eng::Image>> nowBars;   // the stat at its level
  std::vector<eng::ComponentRef<eng::Image>> nextBars;  // after the next step, under nowBars
  std::vector<eng::ComponentRef<eng::Text>> figures;    // "30", or "30 > 36" with a step left

  void onUpdate() override;
};

}  // namespace armory
