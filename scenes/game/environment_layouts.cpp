#include "scenes/game/environment_layouts.h"

#include <algorithm>
#include <cmath>

namespace scenes::game {

namespace {

using eng::Color;
using eng::Vec3;

constexpr float kWallHeight = 4;

// The ground and the four walls around it, coloured as the environment's "Ground" and "Wall".
void addGroundAndWalls(EnvironmentLayout& e) {
  float w = 2 * kGroundHalfWidth;
  e.blocks.push_back({{0, -0.5f, 0}, {w, 1, w}, "Ground"});
  float edge = kGroundHalfWidth + 0.5f, h = kWallHeight / 2;
  e.blocks.push_back({{0, h, edge}, {w + 2, kWallHeight, 1}, "Wall"});
  e.blocks.push_back({{0, h, -edge}, {w + 2, kWallHeight, 1}, "Wall"});
  e.blocks.push_back({{edge, h, 0}, {1, kWallHeight, w}, "Wall"});
  e.blocks.push_back({{-edge, h, 0}, {1, kWallHeight, w}, "Wall"});
}

// A box standing on the ground: centre x, z on the ground plan, footprint w by d, height h.
void stand(EnvironmentLayout& e, std::string_view kind, float x, float z, float w, float d,
           float h) {
  e.blocks.push_back({{x, h / 2, z}, {w, h, d}, kind});
}

// Shortest distance on the ground plan from a point to a block's footprint.
float planDistance(const Block& b, Vec3 p) {
  float dx = std::max(std::fabs(p.x - b.centre.x) - b.size.x / 2, 0.f);
  float dz = std::max(std::fabs(p.z - b.centre.z) - b.size.z / 2, 0.f);
  return std::sqrt(dx * dx + dz * dz);
}

// Scattered small things (trees, reeds): a jittered grid over an area, leaving out any that
// would stand on the open ground kept for the player and the enemies.
void scatter(EnvironmentLayout& e, std::string_view kind, Vec3 size, float fromX, float toX,
             float fromZ, float toZ, float spacing) {
  int row = 0;
  for (float z = fromZ; z <= toZ; z += spacing, ++row) {
    int column = 0;
    for (float x = fromX + (row % 2) * spacing / 2; x <= toX; x += spacing, ++column) {
      // A fixed wobble, so the grid does not read as a grid.
      float jx = std::sin(row * 12.9898f + column * 78.233f) * spacing * 0.3f;
      float jz = std::cos(row * 39.346f + column * 11.135f) * spacing * 0.3f;
      Block b{{x + jx, size.y / 2, z + jz}, size, kind};
      bool clear = std::all_of(e.playerStarts.begin(), e.playerStarts.end(),
                               [&](Vec3 p) { return planDistance(b, p) >= 2; }) &&
                   std::all_of(e.enemyGroups.begin(), e.enemyGroups.end(),
                               [&](Vec3 p) { return planDistance(b, p) >= kEnemyGroupRadius + 2; });
      if (clear) e.blocks.push_back(b);
    }
  }
}

EnvironmentLayout nightTown() {
  EnvironmentLayout e{"Night Town", {}, {}, {}, {}};
  e.palette = {{"Ground", {0.16f, 0.16f, 0.18f, 1}, "Asphalt"},
               {"Wall", {0.30f, 0.28f, 0.26f, 1}, "Concrete"},
               {"Building", {0.42f, 0.24f, 0.18f, 1}, "Brick"},
               {"Car", {0.55f, 0.10f, 0.10f, 1}, "Paint"},
               {"Lamp", {0.85f, 0.75f, 0.35f, 1}, "Metal"},
               {"Dumpster", {0.15f, 0.35f, 0.20f, 1}, "Metal"}};
  e.playerStarts = {{0, 0, -42}, {-18, 0, -40}, {18, 0, -40}, {-36, 0, -38}, {36, 0, -38}};
  e.enemyGroups = {{0, 0, 34}, {-22, 0, 36}, {22, 0, 36}, {-36, 0, 30}, {36, 0, 30}};
  addGroundAndWalls(e);
  const float heights[2][4] = {{10, 14, 8, 12}, {9, 6, 12, 7}};
  const float rows[2] = {-15, 8};
  const float columns[4] = {-30, -10, 10, 30};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) stand(e, "Building", columns[c], rows[r], 10, 10, heights[r][c]);
  for (auto [x, z] :
       {std::pair{-20.f, -26.f}, {0.f, -3.f}, {20.f, -3.f}, {-20.f, 20.f}, {20.f, 20.f}})
    stand(e, "Car", x, z, 4, 2, 1.5f);
  for (auto [x, z] : {std::pair{-5.f, -26.f}, {5.f, -26.f}, {-15.f, 22.f}, {15.f, 22.f}})
    stand(e, "Lamp", x, z, 0.3f, 0.3f, 5);
  stand(e, "Dumpster", -40, -22, 2, 1.2f, 1.5f);
  stand(e, "Dumpster", 40, 0, 2, 1.2f, 1.5f);
  return e;
}

EnvironmentLayout containerYard() {
  EnvironmentLayout e{"Container Yard", {}, {}, {}, {}};
  e.palette = {{"Ground", {0.35f, 0.35f, 0.33f, 1}, "Concrete"},
               {"Wall", {0.45f, 0.45f, 0.45f, 1}, "Concrete"},
               {"Container", {0.15f, 0.30f, 0.55f, 1}, "Steel"},
               {"Crane", {0.85f, 0.60f, 0.10f, 1}, "Steel"},
               {"Crate", {0.50f, 0.38f, 0.22f, 1}, "Wood"}};
  e.playerStarts = {{0, 0, -42}, {-20, 0, -42}, {20, 0, -42}, {-40, 0, -40}, {40, 0, -40}};
  e.enemyGroups = {{0, 0, 36}, {-24, 0, 38}, {24, 0, 38}, {-40, 0, 34}, {40, 0, 34}};
  addGroundAndWalls(e);
  constexpr float kHigh = 2.6f;
  for (float x : {-30.f, -14.f, 6.f, 26.f}) stand(e, "Container", x, -22, 6, 2.4f, kHigh);
  for (float x : {-20.f, 0.f, 20.f}) stand(e, "Container", x, -8, 6, 2.4f, kHigh);
  // A second container stacked on the middle one.
  e.blocks.push_back({{0, kHigh * 1.5f, -8}, {6, kHigh, 2.4f}, "Container"});
  for (float x : {-38.f, 38.f}) stand(e, "Container", x, -8, 2.4f, 6, kHigh);
  for (float x : {-28.f, -8.f, 12.f, 30.f}) stand(e, "Container", x, 6, 6, 2.4f, kHigh);
  for (float x : {-18.f, 18.f}) stand(e, "Container", x, 18, 2.4f, 6, kHigh);
  // A gantry crane over the yard's south end.
  stand(e, "Crane", -12, -30, 1.5f, 1.5f, 12);
  stand(e, "Crane", 12, -30, 1.5f, 1.5f, 12);
  e.blocks.push_back({{0, 12.75f, -30}, {26, 1.5f, 1.5f}, "Crane"});
  for (auto [x, z] : {std::pair{-6.f, -34.f}, {30.f, -32.f}, {-30.f, 24.f}, {8.f, 26.f}})
    stand(e, "Crate", x, z, 2, 2, 1.4f);
  return e;
}

EnvironmentLayout snowBase() {
  EnvironmentLayout e{"Snow Base", {}, {}, {}, {}};
  e.palette = {{"Ground", {0.92f, 0.94f, 0.97f, 1}, "Snow"},
               {"Wall", {0.70f, 0.72f, 0.75f, 1}, "Ice"},
               {"Barracks", {0.40f, 0.45f, 0.38f, 1}, "Canvas"},
               {"Command", {0.55f, 0.55f, 0.52f, 1}, "Concrete"},
               {"Tower", {0.35f, 0.30f, 0.25f, 1}, "Wood"},
               {"Sandbags", {0.65f, 0.60f, 0.48f, 1}, "Burlap"},
               {"Tank", {0.60f, 0.20f, 0.15f, 1}, "Steel"}};
  e.playerStarts = {{0, 0, -42}, {-20, 0, -40}, {20, 0, -40}, {-34, 0, -42}, {34, 0, -42}};
  e.enemyGroups = {{0, 0, 34}, {-22, 0, 34}, {22, 0, 34}, {-36, 0, 36}, {36, 0, 36}};
  addGroundAndWalls(e);
  for (float x : {-25.f, 25.f})
    for (float z : {-15.f, 10.f}) stand(e, "Barracks", x, z, 16, 6, 4);
  stand(e, "Command", 0, -2, 12, 10, 6);
  for (float x : {-42.f, 42.f})
    for (float z : {-25.f, 18.f}) stand(e, "Tower", x, z, 3, 3, 8);
  for (auto [x, z] : {std::pair{-10.f, -28.f},
                      {10.f, -28.f},
                      {0.f, -32.f},
                      {-12.f, 22.f},
                      {12.f, 22.f},
                      {0.f, 20.f}})
    stand(e, "Sandbags", x, z, 3, 0.8f, 1);
  stand(e, "Tank", -40, -5, 3, 3, 3);
  stand(e, "Tank", 40, -5, 3, 3, 3);
  return e;
}

EnvironmentLayout forestOutpost() {
  EnvironmentLayout e{"Forest Outpost", {}, {}, {}, {}};
  e.palette = {
      {"Ground", {0.18f, 0.26f, 0.14f, 1}, "Moss"}, {"Wall", {0.28f, 0.22f, 0.16f, 1}, "Timber"},
      {"Tree", {0.30f, 0.20f, 0.12f, 1}, "Bark"},   {"Cabin", {0.45f, 0.32f, 0.20f, 1}, "Wood"},
      {"Log", {0.38f, 0.27f, 0.16f, 1}, "Bark"},    {"Rock", {0.40f, 0.40f, 0.38f, 1}, "Stone"}};
  e.playerStarts = {{0, 0, -42}, {-22, 0, -42}, {22, 0, -42}, {-38, 0, -36}, {38, 0, -36}};
  e.enemyGroups = {{0, 0, 36}, {-20, 0, 34}, {20, 0, 34}, {-36, 0, 30}, {36, 0, 30}};
  addGroundAndWalls(e);
  stand(e, "Cabin", -20, 5, 8, 6, 4);
  stand(e, "Cabin", 18, -10, 8, 6, 4);
  for (auto [x, z] : {std::pair{-8.f, -24.f}, {10.f, 14.f}, {-30.f, -14.f}, {30.f, 8.f}})
    stand(e, "Log", x, z, 4, 0.8f, 0.8f);
  for (auto [x, z] : {std::pair{0.f, 0.f}, {-40.f, 10.f}, {40.f, -20.f}})
    stand(e, "Rock", x, z, 3, 3, 2);
  scatter(e, "Tree", {0.8f, 10, 0.8f}, -44, 44, -30, 44, 9);
  return e;
}

EnvironmentLayout swampVillage() {
  EnvironmentLayout e{"Swamp Village", {}, {}, {}, {}};
  e.palette = {
      {"Ground", {0.22f, 0.24f, 0.16f, 1}, "Mud"}, {"Wall", {0.25f, 0.22f, 0.15f, 1}, "Timber"},
      {"Hut", {0.50f, 0.42f, 0.25f, 1}, "Thatch"}, {"Longhouse", {0.40f, 0.30f, 0.18f, 1}, "Wood"},
      {"Fence", {0.35f, 0.28f, 0.18f, 1}, "Wood"}, {"Crate", {0.50f, 0.38f, 0.22f, 1}, "Wood"},
      {"Reeds", {0.35f, 0.45f, 0.20f, 1}, "Grass"}};
  e.playerStarts = {{0, 0, -42}, {-16, 0, -42}, {16, 0, -42}, {-36, 0, -40}, {36, 0, -40}};
  e.enemyGroups = {{0, 0, 34}, {-24, 0, 32}, {24, 0, 32}, {-38, 0, 36}, {38, 0, 36}};
  addGroundAndWalls(e);
  stand(e, "Longhouse", 0, 0, 14, 6, 4);
  for (int i = 0; i < 8; ++i) {
    float angle = (22.5f + 45.f * i) * eng::kDegToRad;
    stand(e, "Hut", 19 * std::sin(angle), 19 * std::cos(angle) - 2, 5, 5, 3.5f);
  }
  for (auto [x, z] : {std::pair{-12.f, -26.f}, {12.f, -26.f}, {-30.f, 16.f}, {30.f, 16.f}})
    stand(e, "Fence", x, z, 6, 0.3f, 1.2f);
  for (auto [x, z] : {std::pair{-4.f, -12.f}, {6.f, 10.f}, {-34.f, -20.f}})
    stand(e, "Crate", x, z, 1.5f, 1.5f, 1.5f);
  scatter(e, "Reeds", {0.5f, 1.6f, 0.5f}, -46, 46, -34, -28, 5);
  return e;
}

EnvironmentLayout harbourDocks() {
  EnvironmentLayout e{"Harbour Docks", {}, {}, {}, {}};
  e.palette = {{"Ground", {0.30f, 0.30f, 0.32f, 1}, "Cobblestone"},
               {"Wall", {0.20f, 0.25f, 0.30f, 1}, "Concrete"},
               {"Warehouse", {0.50f, 0.52f, 0.55f, 1}, "Corrugated Iron"},
               {"Container", {0.60f, 0.25f, 0.12f, 1}, "Steel"},
               {"Bollard", {0.15f, 0.15f, 0.15f, 1}, "Iron"},
               {"Crate", {0.50f, 0.38f, 0.22f, 1}, "Wood"},
               {"Crane", {0.85f, 0.60f, 0.10f, 1}, "Steel"}};
  e.playerStarts = {{0, 0, -42}, {-20, 0, -42}, {20, 0, -42}, {-40, 0, -42}, {40, 0, -42}};
  e.enemyGroups = {{0, 0, 34}, {-26, 0, 34}, {26, 0, 34}, {-40, 0, 20}, {40, 0, 20}};
  addGroundAndWalls(e);
  stand(e, "Warehouse", -25, -10, 20, 12, 8);
  stand(e, "Warehouse", 25, -10, 20, 12, 8);
  stand(e, "Container", 0, 5, 6, 2.4f, 5.2f);
  stand(e, "Container", -10, 16, 2.4f, 6, 2.6f);
  stand(e, "Container", 12, 14, 6, 2.4f, 2.6f);
  for (float x = -40; x <= 40; x += 10) stand(e, "Bollard", x, -30, 0.6f, 0.6f, 0.8f);
  for (auto [x, z] : {std::pair{-4.f, -20.f}, {6.f, -16.f}, {-40.f, 4.f}, {40.f, 4.f}})
    stand(e, "Crate", x, z, 2, 2, 1.4f);
  stand(e, "Crane", -8, 26, 1.5f, 1.5f, 14);
  stand(e, "Crane", 8, 26, 1.5f, 1.5f, 14);
  return e;
}

EnvironmentLayout desertCompound() {
  EnvironmentLayout e{"Desert Compound", {}, {}, {}, {}};
  e.palette = {{"Ground", {0.78f, 0.66f, 0.45f, 1}, "Sand"},
               {"Wall", {0.70f, 0.58f, 0.40f, 1}, "Adobe"},
               {"Mud Wall", {0.66f, 0.52f, 0.36f, 1}, "Adobe"},
               {"House", {0.75f, 0.62f, 0.44f, 1}, "Adobe"},
               {"Tower", {0.60f, 0.48f, 0.32f, 1}, "Wood"},
               {"Barrel", {0.25f, 0.35f, 0.25f, 1}, "Steel"},
               {"Ruin", {0.62f, 0.55f, 0.42f, 1}, "Stone"}};
  e.playerStarts = {{0, 0, -42}, {-22, 0, -40}, {22, 0, -40}, {-38, 0, -42}, {38, 0, -42}};
  e.enemyGroups = {{0, 0, 34}, {-24, 0, 34}, {24, 0, 34}, {-9, 0, 9}, {9, 0, -9}};
  addGroundAndWalls(e);
  // A walled compound with a gate in the middle of each side and a house inside.
  for (float side : {-15.f, 15.f}) {
    stand(e, "Mud Wall", -9, side, 12, 1, 3);
    stand(e, "Mud Wall", 9, side, 12, 1, 3);
    stand(e, "Mud Wall", side, -9, 1, 12, 3);
    stand(e, "Mud Wall", side, 9, 1, 12, 3);
  }
  for (float x : {-16.5f, 16.5f})
    for (float z : {-16.5f, 16.5f}) stand(e, "Tower", x, z, 3, 3, 7);
  stand(e, "House", 0, 0, 10, 8, 5);
  for (auto [x, z] : {std::pair{-6.f, -24.f},
                      {8.f, -26.f},
                      {-30.f, 0.f},
                      {30.f, 4.f},
                      {-10.f, 24.f},
                      {12.f, 22.f}})
    stand(e, "Barrel", x, z, 1, 1, 1.2f);
  for (auto [x, z] : {std::pair{-32.f, -22.f}, {32.f, -20.f}, {-36.f, 16.f}, {36.f, 16.f}})
    stand(e, "Ruin", x, z, 8, 1, 2.5f);
  return e;
}

}  // namespace

const std::vector<EnvironmentLayout>& environmentLayouts() {
  static const std::vector<EnvironmentLayout> layouts = {
      nightTown(),    containerYard(), snowBase(),       forestOutpost(),
      swampVillage(), harbourDocks(),  desertCompound(),
  };
  return layouts;
}

}  // namespace scenes::game
