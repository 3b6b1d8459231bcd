// Swamp Village, 110 m a side: huts ring a longhouse on a mud island, pools of standing water
// between them crossed by raised boardwalks. A stilt house on the north-west bank and a watch
// platform on the south-east one look over the village; fences, crates and reed beds are the
// cover on the low ground.
#include <cmath>

#include "scenes/game/map_pieces.h"
#include "scenes/game/maps/maps.h"

namespace scenes::game::maps {

using namespace pieces;
using Kind = SquadPost::Kind;

EnvironmentLayout swampVillage() {
  EnvironmentLayout e{"Swamp Village", 55, {}, {}, {}, {}};
  e.palette = {{"Ground", {0.22f, 0.24f, 0.16f, 1}, "Mud"},
               {"Wall", {0.25f, 0.22f, 0.15f, 1}, "Wood"},
               {"Water", {0.25f, 0.19f, 0.11f, 1}, "Water", Swatch::Dressing::Water},
               {"Boardwalk", {0.42f, 0.34f, 0.22f, 1}, "Wood"},
               {"Kerb", {0.30f, 0.23f, 0.15f, 1}, "Wood"},
               {"Hut", {0.50f, 0.42f, 0.25f, 1}, "Wood"},
               {"Thatch", {0.55f, 0.48f, 0.28f, 1}, "Canvas"},
               {"Longhouse", {0.40f, 0.30f, 0.18f, 1}, "Wood"},
               {"Stilts", {0.32f, 0.24f, 0.15f, 1}, "Wood"},
               {"Fence", {0.35f, 0.28f, 0.18f, 1}, "Wood"},
               {"Crate", {0.50f, 0.38f, 0.22f, 1}, "Wood"},
               {"Reeds", {0.35f, 0.45f, 0.20f, 1}, "Foliage", Swatch::Dressing::Reeds}};
  // Hazy: a veiled yellow sun, olive light from everywhere.
  e.lighting = {{-0.4f, -0.75f, -0.5f},   {0.95f, 0.9f, 0.65f, 1},  0.7f, true,
                {0.50f, 0.52f, 0.40f, 1}, {0.24f, 0.22f, 0.14f, 1}, false};
  e.visits = {
      {{30, 0, -50}, {{{-35, 2, 35}, Kind::Inside}, {{10, 0, 30}, Kind::Ground}}},
      {{-51, 0, 40}, {{{20.3f, 0, -10.4f}, Kind::Inside}, {{35, 4, -35}, Kind::Ground}}},
      {{51, 0, 45},
       {{{-35, 2, 35}, Kind::Inside},
        {{-18, 0, -14}, Kind::Inside},
        {{20.3f, 0, -10.4f}, Kind::Patrol}}},
      {{20, 0, 51},
       {{{-18, 0, -14}, Kind::Inside},
        {{-35, 2, 35}, Kind::Inside},
        {{-30, 0, -30}, Kind::Patrol}}},
  };
  groundAndWalls(e);
  // Pools, drawn just above the mud, and the boardwalks over them, one step up; the water lies
  // either side of a boardwalk, not under it. A timber kerb edges each pool, but on the side a
  // boardwalk runs along; it stands on the water's rim, where a wader is stopped.
  constexpr float kKerb = 0.3f, kKerbHigh = 0.22f;
  const auto pool = [&](float x, float z, float w, float d, unsigned open) {
    stand(e, "Water", x, z, w, d, 0.02f);
    const float west = x - w / 2, east = x + w / 2, south = z - d / 2, north = z + d / 2;
    if (!(open & sideBit(Way::North)))
      box(e, "Kerb", {west, 0, north - kKerb}, {east, kKerbHigh, north});
    if (!(open & sideBit(Way::South)))
      box(e, "Kerb", {west, 0, south}, {east, kKerbHigh, south + kKerb});
    // The sides run on to a boardwalk's edge, or stop at the kerbs across the ends.
    const float from = open & sideBit(Way::South) ? south : south + kKerb;
    const float to = open & sideBit(Way::North) ? north : north - kKerb;
    if (!(open & sideBit(Way::West)))
      box(e, "Kerb", {west, 0, from}, {west + kKerb, kKerbHigh, to});
    if (!(open & sideBit(Way::East)))
      box(e, "Kerb", {east - kKerb, 0, from}, {east, kKerbHigh, to});
  };
  pool(-30, -34, 18, 6, sideBit(Way::North));
  pool(-30, -26, 18, 6, sideBit(Way::South));
  pool(25.5f, 28, 7, 18, sideBit(Way::East));
  pool(34.5f, 28, 7, 18, sideBit(Way::West));
  pool(-39, 8, 4, 20, sideBit(Way::East));
  pool(-33, 8, 4, 20, sideBit(Way::West));
  pool(32, -8, 12, 12, 0);
  stand(e, "Boardwalk", -30, -30, 20, 2, 0.3f);
  stand(e, "Boardwalk", 30, 28, 2, 20, 0.3f);
  stand(e, "Boardwalk", -36, 8, 2, 22, 0.3f);
  building(e, "Longhouse", "Thatch",
           {0, 0, 16, 8, 4, 0, sideBit(Way::East) | sideBit(Way::West),
            sideBit(Way::North) | sideBit(Way::South), false});
  // The ring of huts, each with its door on the longhouse.
  for (int i = 0; i < 8; ++i) {
    float angle = (22.5f + 45.f * i) * eng::kDegToRad;
    float x = 22 * std::sin(angle), z = 22 * std::cos(angle) - 2;
    Way door = std::fabs(x) > std::fabs(z) ? (x > 0 ? Way::West : Way::East)
                                           : (z > 0 ? Way::South : Way::North);
    building(e, "Hut", "Thatch", {x, z, 5, 5, 3, 0, sideBit(door), 0, false});
  }
  // The stilt house: a hut on a 2 m deck, up steps from the east.
  stand(e, "Stilts", -35, 35, 10, 10, 2);
  building(e, "Hut", "Thatch",
           {-35, 35, 6, 6, 3, 2, sideBit(Way::South), sideBit(Way::North), false});
  stairs(e, "Stilts", -30, 35, Way::West, 2, 0, 2);
  // The watch platform, up steps from the west.
  stand(e, "Stilts", 35, -35, 5, 5, 4);
  parapet(e, "Fence", 35, -35, 5, 5, 4, Way::West, -35);
  stairs(e, "Stilts", 32.5f, -35, Way::East, 2, 0, 4);
  for (auto [x, z] : {std::pair{-12.f, -26.f},
                      {12.f, -26.f},
                      {-30.f, 18.f},
                      {30.f, 16.f},
                      {0.f, -40.f},
                      {-44.f, -10.f},
                      {44.f, 10.f},
                      {12.f, 40.f}})
    stand(e, "Fence", x, z, 6, 0.3f, 1.2f);
  for (auto [x, z] : {std::pair{-6.f, -12.f},
                      {8.f, 10.f},
                      {-34.f, -20.f},
                      {24.f, -34.f},
                      {-14.f, 36.f},
                      {44.f, -20.f},
                      {-8.f, -34.f}})
    stand(e, "Crate", x, z, 1.5f, 1.5f, 1.5f);
  scatter(e, "Reeds", {0.5f, 1.6f, 0.5f}, -50, 50, -50, 50, 6, 2);
  return e;
}

}  // namespace scenes::game::maps
