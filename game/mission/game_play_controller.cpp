/*
 * Decides, from the level index stored in the preferences, which of four scene objects are shown
 * when the scene awakes, and swaps the cut scene for play when the skip handler runs.
 */
#include "game/mission/game_play_controller.h"

#include "game/common/scene_refs.h"
#include "game/profile/keys.h"

namespace mission {

namespace {

constexpr int kCutSceneLevel = 1;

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
    game::setShown(environment, true);
    game::setShown(cutScene, true);
    game::setShown(gamePlay, false);
    game::setShown(crossHair, false);
  } else {
    game::setShown(gamePlay, true);
    game::setShown(cutScene, false);
  }
}

// Reverses three of the four switches onAwake makes for the cut-scene level; the environment is
// left shown.
void GamePlayController::_SkipButton() {
  game::setShown(gamePlay, true);
  game::setShown(crossHair, true);
  game::setShown(cutScene, false);
}

}  // namespace mission
