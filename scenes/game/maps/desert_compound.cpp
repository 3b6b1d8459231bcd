// Desert Compound, 130 m a side: a walled compound with a gate in each side and a corner tower
// climbed from inside at each corner holds a two-storey house. Outside the
// walls stand flat-roofed houses with steps to their roofs, a market of awnings and stalls,
// broken walls of old ruins and two dunes that look down into the compound from the south.
#include <tuple>

#include "scenes/game/map_pieces.h"
#include "scenes/game/maps/maps.h"

namespace scenes::game::maps {

using namespace pieces;
using Kind = SquadPost::Kind;

EnvironmentLayout desertCompound() {
  EnvironmentLayout e{"Desert Compound", 65, {}, {}, {}, {}};
  e.palette = {
      {"Ground", {0.78f, 0.66f, 0.45f, 1}, "Sand"},  {"Wall", {0.70f, 0.58f, 0.40f, 1}, "Brick"},
      {"Dune", {0.82f, 0.70f, 0.48f, 1}, "Sand"},    {"Mud Wall", {0.66f, 0.52f, 0.36f, 1}, "Mud"},
      {"House", {0.75f, 0.62f, 0.44f, 1}, "Brick"},  {"Roof", {0.60f, 0.50f, 0.36f, 1}, "Wood"},
      {"Tower", {0.60f, 0.48f, 0.32f, 1}, "Brick"},  {"Awning", {0.70f, 0.30f, 0.20f, 1}, "Canvas"},
      {"Stall", {0.50f, 0.38f, 0.22f, 1}, "Wood"},   {"Barrel", {0.25f, 0.35f, 0.25f, 1}, "Rust"},
      {"Ruin", {0.62f, 0.55f, 0.42f, 1}, "Concrete"}};
  // Harsh high sun: short hard shadows, bleached sand throwing light back up.
  e.lighting = {{0.25f, -0.95f, 0.2f},    {1.0f, 0.96f, 0.86f, 1},  1.35f, true,
                {0.55f, 0.62f, 0.75f, 1}, {0.62f, 0.52f, 0.36f, 1}, false};
  e.visits = {
      {{0, 0, -61}, {{{-40, 0, -18}, Kind::Inside}, {{8, 0, 0}, Kind::Patrol}}},
      {{-61, 0, -30},
       {{{2, 3.2f, 16}, Kind::Inside}, {{8, 0, 0}, Kind::Patrol}, {{45, 0, 40}, Kind::Inside}}},
      {{51, 0, -45},
       {{{-40, 3.8f, 40}, Kind::High}, {{2, 3.2f, 16}, Kind::Inside}, {{-40, 0, -18}, Kind::Inside}}},
      {{-50, 0, 61},
       {{{16.5f, 6, -6.5f}, Kind::High},
        {{0, 0, 12}, Kind::Inside},
        {{2, 3.2f, 16}, Kind::Inside}}},
      {{50, 0, 61},
       {{{8, 0, 0}, Kind::Patrol}, {{-40, 0, -18}, Kind::Inside}, {{40, 2, -50}, Kind::High}}},
  };
  groundAndWalls(e);
  // The compound: 36 m square round (0, 10), 3 m walls with a 4 m gate in the middle of each.
  constexpr float kCx = 0, kCz = 10, kHalf = 18, kGate = 2, kHigh = 3;
  for (float side : {-1.f, 1.f}) {
    for (float half : {-1.f, 1.f}) {
      float from = half * kGate, to = half * kHalf;
      box(e, "Mud Wall", {kCx + std::min(from, to), 0, kCz + side * kHalf - 0.5f},
          {kCx + std::max(from, to), kHigh, kCz + side * kHalf + 0.5f});
      box(e, "Mud Wall", {kCx + side * kHalf - 0.5f, 0, kCz + std::min(from, to)},
          {kCx + side * kHalf + 0.5f, kHigh, kCz + std::max(from, to)});
    }
  }
  // Corner towers inside the walls, each climbed from the compound's middle line.
  for (float sx : {-1.f, 1.f})
    for (float sz : {-1.f, 1.f}) {
      float x = kCx + sx * (kHalf - 2), z = kCz + sz * (kHalf - 2);
      stand(e, "Tower", x, z, 3, 3, 6);
      parapet(e, "Tower", x, z, 3.6f, 3.6f, 6, sx > 0 ? Way::West : Way::East, z);
      stairs(e, "Tower", x - sx * 1.5f, z, sx > 0 ? Way::East : Way::West, 2, 0, 6);
    }
  building(e, "House", "Roof",
           {0, 12, 12, 12, 6.8f, 0, sideBit(Way::South) | sideBit(Way::North),
            sideBit(Way::South) | sideBit(Way::East) | sideBit(Way::West), true});
  // Flat-roofed houses outside, each with steps to its roof.
  for (auto [x, z, door] : {std::tuple<float, float, Way>{-40, -18, Way::East},
                            {40.f, -25.f, Way::West},
                            {-40.f, 40.f, Way::South},
                            {45.f, 40.f, Way::West}}) {
    building(e, "House", "Roof", {x, z, 8, 8, 3.5f, 0, sideBit(door), sideBit(Way::North), false});
    stairs(e, "Roof", x, z - 4, Way::North, 2, 0, 3.8f);
    parapet(e, "House", x, z, 8, 8, 3.8f, Way::South, x);
  }
  // The market west of the south gate: stalls under awnings.
  for (float x : {-30.f, -22.f, -14.f}) {
    stand(e, "Stall", x, -34, 3, 1.2f, 1.1f);
    stand(e, "Awning", x, -33.5f, 4, 3, 0.1f, 2.6f);
  }
  hill(e, "Dune", -45, -45, 26, 20, 3);
  parapet(e, "Ruin", -45, -45, 8, 6, 3, Way::South, -45);  // a sangar on the dune's crest
  hill(e, "Dune", 40, -50, 20, 16, 2);
  for (auto [x, z] : {std::pair{-6.f, -24.f},
                      {8.f, -26.f},
                      {-30.f, 0.f},
                      {30.f, 4.f},
                      {-10.f, 34.f},
                      {12.f, 32.f},
                      {-8.f, 2.f},
                      {10.f, 22.f},
                      {52.f, -6.f},
                      {-52.f, 18.f},
                      {24.f, -40.f},
                      {-20.f, 50.f}})
    stand(e, "Barrel", x, z, 1, 1, 1.2f);
  for (auto [x, z, w, d] : {std::tuple<float, float, float, float>{-32, -22, 8, 1},
                            {32.f, -8.f, 1.f, 8.f},
                            {-36.f, 20.f, 8.f, 1.f},
                            {30.f, 50.f, 8.f, 1.f},
                            {0.f, -44.f, 10.f, 1.f},
                            {-56.f, -4.f, 1.f, 10.f}})
    stand(e, "Ruin", x, z, w, d, 2.5f);
  return e;
}

}  // namespace scenes::game::maps
