#pragma once
// Sits on the menu's loading panel: each time the panel is shown it keeps it on screen a moment,
// then loads the mission scene. Hiding the panel before then cancels the load.
#include "engine/engine.h"

namespace shell {

class LoadingManager : public eng::Behaviour<LoadingManager> {
 public:
  static constexpr std::string_view kTypeName = "LoadingManager";

  void onEnable() override;

 private:
  eng::Sequence LoadScene();
};

}  // namespace shell
