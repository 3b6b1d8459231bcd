#pragma once
// The mission scene's level content: the player, the seven environments, the 30 start points and
// 30 enemy spawners (level n uses entry n - 1), the skybox names, the kill-cam bullet and the
// crosshair. Level setup picks what a level uses; everything it may switch on is authored off.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace kit {
class Player;
}

namespace scenes::game {

struct LevelContent {
  eng::ComponentRef<kit::Player> player;
  std::vector<eng::ObjectRef> environments;       // 7, all inactive
  std::vector<eng::ObjectRef> playerSpawnPoints;  // 30
  std::vector<eng::ObjectRef> enemySpawners;      // 30, all inactive
  std::vector<std::string> skyboxMaterials;       // 3 names
  eng::ObjectRef killCam;                         // the inactive Bullet object (kill cam)
  eng::ObjectRef crossHair;                       // HUD crosshair; the mission UI parents it
};

LevelContent buildLevelContent(eng::Engine& engine);

}  // namespace scenes::game
