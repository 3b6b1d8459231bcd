#pragma once
// The level-1 intro: a cut-scene set with its own camera and skip button, ended by its manager
// after a fixed number of physics steps, and the controller that decides at scene creation
// whether the mission opens with it.
#include "engine/engine.h"

namespace scenes::game {

struct IntroCutSceneRoles {
  eng::ObjectRef crossHair;
  eng::ObjectRef gamePlay;     // what plays once the cut scene is over
  eng::ObjectRef environment;  // the set the cut scene is filmed in
};

void buildIntroCutScene(eng::Engine& engine, const IntroCutSceneRoles& roles);

}  // namespace scenes::game
