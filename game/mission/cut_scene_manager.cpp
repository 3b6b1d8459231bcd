#include "game/mission/cut_scene_manager.h"

#include "game/common/scene_refs.h"

namespace mission {

void CutSceneManager::describe(eng::TypeBuilder<CutSceneManager>& t) {
  t.field("crossHair", &CutSceneManager::crossHair)
      .field("cutScene", &CutSceneManager::cutScene)
      .field("gamePlay", &CutSceneManager::gamePlay)
      .field("time", &CutSceneManager::time);
}

// The switch happens once, on the step that reaches the length; later steps only count.
void CutSceneManager::onFixedUpdate() {
  time += 1;
  if (time != kLengthInSteps) return;
  game::setShown(crossHair, true);
  game::setShown(gamePlay, true);
  game::setShown(cutScene, false);
}

}  // namespace mission
