#pragma once
// Opens level 1 with its intro cut scene and every other level straight into play, and lets the
// player skip the cut scene.
#include <string_view>

#include "engine/engine.h"

namespace mission {

class GamePlayController : public eng::Behaviour<GamePlayController> {
 public:
  static constexpr std::string_view kTypeName = "GamePlayController";
  static void describe(eng::TypeBuilder<GamePlayController>& t);

  // Set by the scene.
  eng::ObjectRef crossHair;
  eng::ObjectRef cutScene;     // the cut-scene set
  eng::ObjectRef gamePlay;     // what plays once the cut scene is over
  eng::ObjectRef environment;  // the set the cut scene is filmed in

  void onAwake() override;

  void _SkipButton();
};

}  // namespace mission
