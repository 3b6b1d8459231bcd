#pragma once
// Where each of the 30 levels puts the player and its enemies, and how many enemies it brings in
// and how hard they fight. Each level plays one visit of its environment's map: the visit's
// start, and its squads, the level's enemies shared out among them.
#include <vector>

#include "engine/math.h"
#include "game/kit/enemy_body.h"
#include "game/kit/enemy_role.h"
#include "game/options/settings.h"
#include "scenes/game/environment_layouts.h"

namespace scenes::game {

inline constexpr int kLevelCount = 30;

struct EnemyPost {
  eng::Vec3 feet;
  float yawDegrees = 0;    // facing the way the player comes from
  float patrolRadius = 0;  // how far from its post it walks its beat
  kit::EnemyRole role = kit::EnemyRole::Rifleman;
};

struct LevelPlacement {
  int environment = 0;    // position in the mission's environment list
  eng::Vec3 playerStart;  // where the player's root object goes (capsule centre)
  std::vector<EnemyPost> enemies;
  kit::EnemyStats enemyStats;
};

// How many enemies a level brings in, and how hard each of them fights.
struct LevelEnemies {
  int count = 3;
  kit::EnemyStats stats;
};
LevelEnemies levelEnemies(int level);
// A level's enemies as the player's difficulty setting has them: their aim, reactions and damage
// changed, nothing else.
kit::EnemyStats atDifficulty(kit::EnemyStats stats, options::Difficulty difficulty);

// The environment a level plays in: the mission's level table decides it.
int environmentOfLevel(int level);
// Which time this level is that its environment is played, 0 for the first.
int visitOfEnvironment(int level);
// Level 1 to 30.
LevelPlacement levelPlacement(int level);

}  // namespace scenes::game
