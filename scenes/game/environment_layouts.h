#pragma once
// The mission scene's seven environments as data: the boxes each map is built of, and for each
// time a level plays on it, where the player starts and where the level's enemy squads stand.
// Level setup picks one environment per level; only that one is active.
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render.h"

namespace scenes::game {

// One axis-aligned box of the level: ground, a wall, a floor, a step, a piece of cover.
struct Block {
  eng::Vec3 centre;
  eng::Vec3 size;
  std::string_view kind;  // what it is, which decides its look in the environment's palette
};

// How one kind of block looks in an environment. A lamp post carries a lit lamp at its top; a
// tree is a round trunk under a crown of leaves; open water is a surface no one walks on, walled
// to walkers alone; a container or a shed is sheet pressed into ribs; a bush is a rounded clump
// of leaves, a reed bed a few thin stalks; blocks of a kind with several colours each take one
// of them, by where they stand.
struct Swatch {
  enum class Dressing { None, Lamp, Tree, Water, Corrugated, Bush, Reeds };
  std::string_view kind;
  eng::Color color;
  std::string_view material;
  Dressing dressing = Dressing::None;
  std::vector<eng::Color> colors = {};
};

// Where a squad of a level stands: on the ground, inside a building, on high ground; a patrol
// walks a beat around its post.
struct SquadPost {
  enum class Kind { Ground, Inside, High, Patrol };
  eng::Vec3 feet;
  Kind kind = Kind::Ground;
};

// One level played on the map: the player's start (feet) and its squads, nearest first.
struct Visit {
  eng::Vec3 start;
  std::vector<SquadPost> squads;
};

struct EnvironmentLayout {
  std::string_view name;
  float halfWidth = 50;  // the map's ground is this far from its centre each way, walls beyond
  std::vector<Block> blocks;
  std::vector<Swatch> palette;
  std::vector<Visit> visits;  // in the order of the levels played on it
  eng::Lighting lighting;     // its sun or moon, and the light of its sky and ground
};

// The seven environments, by their position in the mission's environment list.
const std::vector<EnvironmentLayout>& environmentLayouts();

}  // namespace scenes::game
