#pragma once
// Where each of the 30 levels puts the player and its enemies, and how many enemies it brings in
// and how hard they fight. A level's start point and enemies stand on the open ground of the
// environment that level plays in.
#include <vector>

#include "engine/math.h"
#include "game/kit/enemy_body.h"

namespace scenes::game {

inline constexpr int kLevelCount = 30;

struct EnemyPost {
  eng::Vec3 feet;
  float yawDegrees = 0;  // facing the way the player comes from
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

// The environment a level plays in: the mission's level table decides it.
int environmentOfLevel(int level);
// Level 1 to 30.
LevelPlacement levelPlacement(int level);

}  // namespace scenes::game
