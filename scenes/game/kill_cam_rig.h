#pragma once
// The slow-motion bullet of the mission scene, authored inactive: the player's kill cam launches
// it at the sniper kill that completes the mission.
#include "engine/engine.h"

namespace scenes::game {

eng::ObjectRef buildKillCamBullet(eng::Engine& engine);

}  // namespace scenes::game
