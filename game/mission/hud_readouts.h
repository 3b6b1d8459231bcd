#pragma once
// What the HUD reads out beyond the mission's counters: the time left, the rounds left in the
// weapon in hand (or that it is reloading), a hit marker when a shot strikes an enemy, and a red
// arc at the screen's edge turned towards where the last hit came from, fading as it ages.
#include <string_view>

#include "engine/engine.h"

namespace mission {

class HudReadouts : public eng::Behaviour<HudReadouts> {
 public:
  static constexpr std::string_view kTypeName = "HudReadouts";
  static void describe(eng::TypeBuilder<HudReadouts>& t);

  eng::ComponentRef<eng::Text> timeText;
  eng::ComponentRef<eng::Text> ammoText;
  eng::ObjectRef hitMarker;
  eng::ObjectRef damageArc;  // turned about the screen's centre; its picture sits at its top edge
  bool damageArcs = true;    // the player may switch the arc off

  static constexpr double kHitMarkerSeconds = 0.2;
  static constexpr double kDamageArcSeconds = 1.2;

  void onUpdate() override;
};

}  // namespace mission
