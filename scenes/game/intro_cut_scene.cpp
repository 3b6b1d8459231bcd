#include "scenes/game/intro_cut_scene.h"

#include "game/mission/cut_scene_manager.h"
#include "game/mission/game_play_controller.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes::game {

void buildIntroCutScene(eng::Engine& engine, const IntroCutSceneRoles& roles) {
  eng::Object& controllerObject = engine.createObject("GamePlayController");

  // Authored hidden: only level 1 shows it, and its manager counts only while it shows.
  eng::Object& cutScene = engine.createObject("CutScene");
  eng::Object& camera = engine.createObject("CutSceneCamera", &cutScene);
  camera.transform().setPosition({0, 12, -30});
  camera.transform().lookAt({0, 0, 0});
  camera.add<eng::Camera>().fieldOfView = 50;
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
