#pragma once
// Ends the level-1 cut scene after a fixed number of physics steps. It sits on the cut-scene set,
// so it stops counting once the set is hidden (by the skip button or by itself).
#include <string_view>

#include "engine/engine.h"

namespace mission {

class CutSceneManager : public eng::Behaviour<CutSceneManager> {
 public:
  static constexpr std::string_view kTypeName = "CutSceneManager";
  static void describe(eng::TypeBuilder<CutSceneManager>& t);

  static constexpr int kLengthInSteps = 900;

  // Set by the scene.
  eng::ObjectRef crossHair;
  eng::ObjectRef cutScene;
  eng::ObjectRef gamePlay;
  int time = 0;  // physics steps counted so far

  void onFixedUpdate() override;
};

}  // namespace mission
