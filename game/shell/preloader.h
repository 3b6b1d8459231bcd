#pragma once
// The boot scene's only game code: shows the busy indicator and, after a short wait, replaces the
// boot scene with the main menu for good.
#include "engine/engine.h"

namespace shell {

class Preloader : public eng::Behaviour<Preloader> {
 public:
  static constexpr std::string_view kTypeName = "Preloader";

  void onAwake() override;

 private:
  eng::Sequence LoadMainMenu();
};

}  // namespace shell
