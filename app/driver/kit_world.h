#pragma once
// What the kit commands and the autoplay bot read of a running mission: the player, its eye and
// view, the living enemies and their hit parts, and whether a shot from the eye would reach a
// part. Reading only, except lookAt, which turns the player's view as the look controls do.
#include <vector>

#include "app/driver/autoplay_steering.h"
#include "engine/engine.h"

namespace kit {
class Enemy;
class HitPart;
class Player;
}  // namespace kit

namespace app::driver {

// The mission's player, else the first player in the loaded scenes; null without one.
kit::Player* findPlayer(const eng::Engine& engine);
// Enemies brought in and still alive, in creation order.
std::vector<kit::Enemy*> livingEnemies(const eng::Engine& engine);
kit::Enemy* nearestLivingEnemy(const eng::Engine& engine, eng::Vec3 from);
// The enemy's head or body part; null if it has none.
kit::HitPart* hitPartOf(const kit::Enemy& enemy, bool head);

// Where the player's shots leave from and which way they go.
eng::Vec3 eyeOf(const kit::Player& player);
ViewAngles viewOf(const kit::Player& player);
// Turns the view (yaw on the view object, pitch on the eye, as the look controls do) to look at
// point, within the controller's pitch limit.
void lookAt(kit::Player& player, eng::Vec3 point);

// Whether a shot from eye straight at the part would strike that part first.
bool clearShot(const kit::Player& player, eng::Vec3 eye, const kit::HitPart& part);

}  // namespace app::driver
