#include "scenes/game/intro_cut_scene.h"

#include "game/mission/cut_scene_flight.h"
#include "game/mission/cut_scene_manager.h"
#include "game/mission/game_play_controller.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes::game {

void buildIntroCutScene(eng::Engine& engine, const IntroCutSceneRoles& roles) {
  eng::Object& controllerObject = engine.createObject("GamePlayController");

  // Authored hidden: only level 1 shows it, and its manager counts only while it shows.
  eng::Object& cutScene = engine.createObject("CutScene");
  eng::Object& camera = engine.createObject("CutSceneCamera", &cutScene);
  auto& lens = camera.add<eng::Camera>();
  lens.fieldOfView = 50;
  lens.cinematic = true;
  // Over the container yard from the south gate, down the aisle under the gantry crane, up past
  // the double stack, and round to where the player starts.
  auto& flight = camera.add<mission::CutSceneFlight>();
  flight.seconds = mission::CutSceneManager::kLengthInSteps * eng::Time::kFixedStep;
  flight.path = {{{-30, 18, -48}, {0, 0, -10}}, {{0, 6, -42}, {0, 3, -20}},
                 {{0, 5, -26}, {0, 3, 0}},      {{4, 6, -2}, {12, 5, 6}},
                 {{22, 10, 10}, {0, 2, -10}},   {{10, 14, -36}, {0, 1, -44}}};
  // Over the mission's own interface while it plays.
  eng::Object& canvas = engine.createObject("CutSceneCanvas", &cutScene);
  canvas.add<eng::Canvas>().sortOrder = 1;
  menu::pin(menu::addButton(canvas, "SkipButton", "SKIP", {-110, -60, 180, 70}, controllerObject,
                            "GamePlayController", "_SkipButton"),
            menu::kBottomRight);

  auto& manager = cutScene.add<mission::CutSceneManager>();
  manager.crossHair = roles.crossHair;
  manager.cutScene = cutScene;
  manager.gamePlay = roles.gamePlay;
  cutScene.setActive(false);

  auto& controller = controllerObject.add<mission::GamePlayController>();
  controller.crossHair = roles.crossHair;
  controller.cutScene = cutScene;
  controller.gamePlay = roles.gamePlay;
  controller.environment = roles.environment;
}

}  // namespace scenes::game
