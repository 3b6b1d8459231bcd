#pragma once
// Spins its object about its own z axis by `speed` degrees every frame. Per frame, not per
// second, so it keeps turning while the game is paused or slowed.
#include "engine/engine.h"

namespace shell {

class Rotate : public eng::Behaviour<Rotate> {
 public:
  static constexpr std::string_view kTypeName = "Rotate";
  static void describe(eng::TypeBuilder<Rotate>& t);

  int speed = 0;  // degrees per frame; negative turns the other way

  void onUpdate() override;
};

}  // namespace shell
