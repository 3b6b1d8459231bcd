#include "game/mission/game_play_controller.h"

#include "game/common/scene_refs.h"
#include "game/profile/keys.h"

namespace mission {

namespace {

constexpr int kCutSceneLevel = 1;

void setActive(const eng::ObjectRef& object, bool active) {
  game::setShown(object, active);
}

}  // namespace

void GamePlayController::describe(eng::TypeBuilder<GamePlayController>& t) {
  t.field("crossHair", &GamePlayController::crossHair)
      .field("cutScene", &GamePlayController::cutScene)
      .field("gamePlay", &GamePlayController::gamePlay)
      .field("environment", &GamePlayController::environment);
  t.handler("_SkipButton", &GamePlayController::_SkipButton);
}

// On other levels the crosshair and the environment stay as the scene has them.
void GamePlayController::onAwake() {
  if (engine().prefs().getInt(profile::keys::SelectedLevelIndex) == kCutSceneLevel) {
    setActive(environment, true);
    setActive(cutScene, true);
    setActive(gamePlay, false);
    setActive(crossHair, false);
  } else {
    setActive(gamePlay, true);
    setActive(cutScene, false);
  }
}

void GamePlayController::_SkipButton() {
  setActive(gamePlay, true);
  setActive(crossHair, true);
  setActive(cutScene, false);
}

}  // namespace mission
