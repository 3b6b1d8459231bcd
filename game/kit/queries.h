#pragma once
// What players outside the kit (the autoplay bot, the driver's kit commands) may ask of a running
// fight: the player, the living enemies and their hit parts, whether a shot from the eye would
// reach a part and which enemy the sights are on; and lookAt, which turns the player's view as the
// look controls do.
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace kit {

class Enemy;
class HitPart;
class Player;

// The linked mission's player, else the first player in the loaded scenes; null without one.
Player* findPlayer(const eng::Engine& engine);
// Enemies brought in and still alive, in creation order.
std::vector<Enemy*> livingEnemies(const eng::Engine& engine);
Enemy* nearestLivingEnemy(const eng::Engine& engine, eng::Vec3 from);
// One living enemy's part in the fight: his role, what he is about, whether he is in cover.
struct SquadMember {
  std::string_view role;    // "rifleman", "marksman", "rusher"
  std::string_view tactic;  // as tacticName gives it
  bool inCover = false;
};
// The living enemies' parts, in creation order.
std::vector<SquadMember> squadMembers(const eng::Engine& engine);
// Over every enemy brought in, dead or alive: the game seconds riflemen have spent alerted, and
// how many of them in cover.
struct CoverTime {
  double alerted = 0, covered = 0;
};
CoverTime riflemenCoverTime(const eng::Engine& engine);
// Game seconds from the enemies' coming in to the first time one of them knew of the player (saw
// him, heard his gunfire, or was hit); -1 while none has.
double firstContactSeconds(const eng::Engine& engine);

// The enemy's head or body part; null if it has none.
HitPart* hitPartOf(const Enemy& enemy, bool head);

// The object that carries the camera's pitch (the eye), or the player's root without a rig.
const eng::Object& eyeObject(const Player& player);
// Turns the view (yaw on the view object, pitch on the eye, as the look controls do) to look at
// point, within the controller's pitch limit.
void lookAt(Player& player, eng::Vec3 point);

// Whether a shot from eye straight at the part would strike that part first.
bool clearShot(const Player& player, eng::Vec3 eye, const HitPart& part);

// The living enemy a shot straight down the sights of the weapon in hand would strike first,
// within its range; null when the line meets the level, nothing, or no weapon is in hand.
Enemy* enemyInSights(const Player& player);

}  // namespace kit
