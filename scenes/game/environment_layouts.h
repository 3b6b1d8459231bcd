#pragma once
// The mission scene's seven environments as data: the boxes each is built of, and the open
// ground where a level may put the player and its enemies. Level setup picks one environment per
// level; only that one is active, so all seven share the same square of ground.
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace scenes::game {

// One axis-aligned box of the level: ground, a wall, a building, a piece of cover.
struct Block {
  eng::Vec3 centre;
  eng::Vec3 size;
  std::string_view kind;  // what it is, which decides its colour in the environment's palette
};

// How one kind of block looks in an environment.
struct Swatch {
  std::string_view kind;
  eng::Color color;
  std::string_view material;
};

struct EnvironmentLayout {
  std::string_view name;
  std::vector<Block> blocks;
  std::vector<Swatch> palette;
  // Open ground, clear of every block: where the player may start (feet), and the centres of
  // circles of open ground where a level's enemies may stand.
  std::vector<eng::Vec3> playerStarts;
  std::vector<eng::Vec3> enemyGroups;
};

inline constexpr float kGroundHalfWidth = 50;  // the walls stand just outside this square
inline constexpr float kEnemyGroupRadius = 4;  // enemies of a group stand within this of its centre

// The seven environments, by their position in the mission's environment list.
const std::vector<EnvironmentLayout>& environmentLayouts();

}  // namespace scenes::game
