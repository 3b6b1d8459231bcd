#pragma once
// The player as the mission scene holds it: a capsule that walks and falls, a view that turns,
// the main camera at eye height, the weapon camera (tagged "WeaponCam") with the weapons below it.
#include "engine/engine.h"

namespace kit {
class Player;
}

namespace scenes::game {

struct PlayerRig {
  eng::ComponentRef<kit::Player> player;
  eng::ObjectRef mainCamera;
  eng::ObjectRef weaponCamera;
};

PlayerRig buildPlayerRig(eng::Engine& engine);

}  // namespace scenes::game
