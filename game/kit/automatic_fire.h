#pragma once
// The two premium weapons fire by themselves while the crosshair rests on an enemy: "MK16" when
// it is the stored primary weapon and in hand, "DragonOv" when it is the stored secondary weapon
// and in hand. Sits on each weapon object beside its Weapon and runs after the frame's update.
#include <string_view>

#include "engine/engine.h"

namespace kit {

class AutomaticFire : public eng::Behaviour<AutomaticFire> {
 public:
  static constexpr std::string_view kTypeName = "AutomaticFire";
  static void describe(eng::TypeBuilder<AutomaticFire>&) {}

  void onLateUpdate() override;
};

}  // namespace kit
