// Snow Base, 140 m a side: a command post with an upper floor and a roof reached up outside
// steps stands in the middle, four long barracks around it, sandbag lines across the open snow,
// watchtowers in the corners and two snow-covered hills on the flanks that look down on the
// camp. Fuel tanks and a parked truck break up the east side.
#include "scenes/game/map_pieces.h"
#include "scenes/game/maps/maps.h"

namespace scenes::game::maps {

using namespace pieces;
using Kind = SquadPost::Kind;

namespace {

// A watchtower: a solid wooden tower with a parapet round its top, climbed on the side facing in.
void watchtower(EnvironmentLayout& e, float x, float z, Way in) {
  constexpr float kTop = 5, kSide = 4;
  stand(e, "Tower", x, z, kSide, kSide, kTop);
  float h = kSide / 2;
  parapet(e, "Sandbags", x, z, kSide + 0.6f, kSide + 0.6f, kTop, in,
          in == Way::North || in == Way::South ? x : z);
  Way up = in == Way::North   ? Way::South
           : in == Way::South ? Way::North
           : in == Way::East  ? Way::West
                              : Way::East;
  float ex = in == Way::East ? x + h : in == Way::West ? x - h : x;
  float ez = in == Way::North ? z + h : in == Way::South ? z - h : z;
  stairs(e, "Tower", ex, ez, up, 2, 0, kTop);
}

}  // namespace

EnvironmentLayout snowBase() {
  EnvironmentLayout e{"Snow Base", 70, {}, {}, {}, {}};
  e.palette = {{"Ground", {0.92f, 0.94f, 0.97f, 1}, "Snow"},
               {"Wall", {0.70f, 0.72f, 0.75f, 1}, "Concrete"},
               {"Hill", {0.86f, 0.88f, 0.92f, 1}, "Snow"},
               {"Barracks", {0.40f, 0.45f, 0.38f, 1}, "Canvas"},
               {"Barracks Floor", {0.35f, 0.30f, 0.25f, 1}, "Wood"},
               {"Command", {0.55f, 0.55f, 0.52f, 1}, "Concrete"},
               {"Command Floor", {0.45f, 0.45f, 0.45f, 1}, "Metal"},
               {"Tower", {0.35f, 0.30f, 0.25f, 1}, "Wood"},
               {"Sandbags", {0.65f, 0.60f, 0.48f, 1}, "Canvas"},
               {"Tank", {0.60f, 0.20f, 0.15f, 1}, "Rust"},
               {"Truck", {0.30f, 0.34f, 0.26f, 1}, "Metal"}};
  // A low pale sun over snow: long shadows, a cold blue sky and light thrown up by the snow.
  e.lighting = {{-0.75f, -0.3f, 0.6f}, {1.0f, 0.93f, 0.82f, 1}, 1.1f, true,
                {0.55f, 0.66f, 0.85f, 1}, {0.70f, 0.74f, 0.80f, 1}, false};
  e.visits = {
      {{0, 0, -66}, {{{-30, 0, -20}, Kind::Inside}, {{20, 0, 0}, Kind::Patrol}}},
      {{-66, 0, -30},
       {{{2, 3.2f, 14}, Kind::Inside}, {{20, 0, 0}, Kind::Patrol}, {{30, 0, 30}, Kind::Inside}}},
      {{66, 0, 44},
       {{{2, 3.2f, 14}, Kind::Inside}, {{0, 7.1f, 8}, Kind::High}, {{-20, 0, -40}, Kind::Patrol}}},
      {{-60, 0, 60},
       {{{20, 0, 0}, Kind::Patrol}, {{0, 7.1f, 8}, Kind::High}, {{30, 0, 30}, Kind::Inside}}},
  };
  groundAndWalls(e);
  building(e, "Command", "Command Floor",
           {0, 10, 16, 12, 6.8f, 0, sideBit(Way::South) | sideBit(Way::North) | sideBit(Way::East),
            sideBit(Way::South) | sideBit(Way::North), true});
  stairs(e, "Command Floor", -8, 14, Way::East, 2, 0, 7.1f);
  parapet(e, "Command", 0, 10, 16, 12, 7.1f, Way::West, 14);
  for (float x : {-30.f, 30.f})
    for (float z : {-20.f, 30.f})
      building(e, "Barracks", "Barracks Floor",
               {x, z, 18, 7, 3.5f, 0, sideBit(Way::East) | sideBit(Way::West),
                sideBit(Way::North) | sideBit(Way::South), false});
  watchtower(e, -54, -54, Way::North);
  watchtower(e, 54, -54, Way::North);
  watchtower(e, -54, 54, Way::South);
  watchtower(e, 54, 54, Way::South);
  hill(e, "Hill", -45, 5, 24, 20, 3);
  hill(e, "Hill", 45, 0, 20, 24, 2.5f);
  // Sandbag lines: cover in reach across the open snow.
  for (auto [x, z] : {std::pair{-10.f, -30.f},
                      {10.f, -30.f},
                      {0.f, -44.f},
                      {-20.f, -48.f},
                      {20.f, -46.f},
                      {-12.f, 40.f},
                      {12.f, 40.f},
                      {0.f, 50.f},
                      {-40.f, 46.f},
                      {40.f, 44.f},
                      {-16.f, 0.f},
                      {16.f, 20.f},
                      {-50.f, -20.f},
                      {50.f, -26.f}})
    stand(e, "Sandbags", x, z, 3, 0.8f, 1);
  for (auto [x, z] : {std::pair{-16.f, -8.f}, {18.f, -6.f}, {-4.f, 26.f}})
    stand(e, "Sandbags", x, z, 0.8f, 3, 1);
  for (float z : {-8.f, -3.f}) stand(e, "Tank", 60, z, 3, 3, 3);
  stand(e, "Truck", 52, 18, 2.5f, 6, 2.5f);
  stand(e, "Truck", -52, 30, 2.5f, 6, 2.5f);
  return e;
}

}  // namespace scenes::game::maps
