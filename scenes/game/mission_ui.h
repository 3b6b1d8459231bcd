#pragma once
// The mission scene's user interface: the HUD canvas with its panel and scope overlay, and the
// pause, level-complete, level-failed, promotion, video-health and loading panels. Every button
// calls a GameManager handler by name.
#include "engine/engine.h"
#include "game/mission/game_manager.h"

namespace scenes::game {

// Builds the interface and sets every interface field of manager (panels, labels, images, star
// images, scope pictures). The scope overlay hides crossHair while it shows.
void buildMissionUi(eng::Engine& engine, mission::GameManager& manager, eng::ObjectRef crossHair);

}  // namespace scenes::game
