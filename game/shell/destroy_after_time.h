#pragma once
// Hides a pop-up one second (of game time) after it is shown. Nothing is destroyed: the pop-up
// can be shown again, which schedules a fresh hide.
#include "engine/engine.h"

namespace shell {

class DestroyAfterTime : public eng::Behaviour<DestroyAfterTime> {
 public:
  static constexpr std::string_view kTypeName = "DestroyAfterTime";
  static void describe(eng::TypeBuilder<DestroyAfterTime>& t);

  void onEnable() override;
  void Hide();
};

}  // namespace shell
