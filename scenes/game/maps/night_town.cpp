// Night Town, 120 m a side: an avenue runs north-south and a street east-west, meeting at a
// square with a fountain; four blocks of houses stand between them. Two apartment houses have an
// upper floor and steps up the outside to their roofs, the corner shop's flat roof overlooks the
// square, and parked cars, dumpsters and bus shelters give cover along the kerbs.
#include "scenes/game/map_pieces.h"
#include "scenes/game/maps/maps.h"

namespace scenes::game::maps {

using namespace pieces;
using Kind = SquadPost::Kind;

EnvironmentLayout nightTown() {
  EnvironmentLayout e{"Night Town", 60, {}, {}, {}, {}};
  e.palette = {{"Ground", {0.16f, 0.16f, 0.18f, 1}, "Asphalt"},
               {"Wall", {0.30f, 0.28f, 0.26f, 1}, "Concrete"},
               {"Building", {0.42f, 0.24f, 0.18f, 1}, "Brick"},
               // Grey brick, so its windows light up at night as the houses' do.
               {"Tower Block", {0.36f, 0.34f, 0.33f, 1}, "Brick"},
               {"Floor", {0.30f, 0.26f, 0.22f, 1}, "Wood"},
               {"Steps", {0.40f, 0.40f, 0.42f, 1}, "Concrete"},
               {"Pavement", {0.34f, 0.34f, 0.36f, 1}, "Concrete"},
               {"Fountain", {0.45f, 0.45f, 0.48f, 1}, "Concrete"},
               {"Car", {0.55f, 0.10f, 0.10f, 1}, "Metal"},
               {"Lamp", {0.22f, 0.22f, 0.24f, 1}, "Metal", Swatch::Dressing::Lamp},
               {"Shelter", {0.60f, 0.70f, 0.75f, 1}, "Glass"},
               {"Dumpster", {0.15f, 0.35f, 0.20f, 1}, "Rust"}};
  // A moonlit night: the moon low and blue from one side, the streets lit orange by the lamps;
  // bright enough that the street and whoever is on it read.
  e.lighting = {{0.5f, -0.55f, 0.65f},    {0.60f, 0.70f, 1.0f, 1},  0.85f, true,
                {0.20f, 0.25f, 0.42f, 1}, {0.16f, 0.13f, 0.10f, 1}, true};
  e.visits = {
      {{-51, 0, -42}, {{{-20, 0, 18}, Kind::Inside}, {{20, 0, -6}, Kind::Patrol}}},
      {{-56, 0, 2},
       {{{22, 7.1f, 24}, Kind::High}, {{20, 0, -22}, Kind::Inside}, {{30, 0, 48}, Kind::Ground}}},
      {{54, 0, 54},
       {{{22, 7.1f, 24}, Kind::High},
        {{-18, 3.2f, 25}, Kind::Inside},
        {{-38, 0, -14}, Kind::Inside}}},
      {{30, 0, -54},
       {{{20, 4.3f, -20}, Kind::High}, {{20, 0, -6}, Kind::Patrol}, {{-38, 0, -14}, Kind::Inside}}},
  };
  groundAndWalls(e);
  // Pavements along the avenue and the street, one step up from the road.
  for (float side : {-1.f, 1.f}) {
    stand(e, "Pavement", side * 7, -33, 2, 54, 0.15f);
    stand(e, "Pavement", side * 7, 33, 2, 54, 0.15f);
    stand(e, "Pavement", -33, side * 7, 52, 2, 0.15f);
    stand(e, "Pavement", 33, side * 7, 52, 2, 0.15f);
  }
  // North-west block: an apartment house with an upper floor, a shop, a tall block behind.
  building(e, "Building", "Floor",
           {-20, 22, 14, 12, 6.5f, 0, sideBit(Way::South) | sideBit(Way::East),
            sideBit(Way::South) | sideBit(Way::East) | sideBit(Way::North), true});
  building(e, "Building", "Floor",
           {-40, 14, 10, 8, 3.5f, 0, sideBit(Way::East), sideBit(Way::South), false});
  stairs(e, "Steps", -40, 18, Way::South, 2, 0, 3.8f);
  parapet(e, "Building", -40, 14, 10, 8, 3.8f, Way::North, -40);
  stand(e, "Tower Block", -42, 42, 12, 14, 12);
  // North-east block: the second apartment house, its roof reached up steps on its east side.
  building(e, "Building", "Floor",
           {22, 26, 12, 12, 6.8f, 0, sideBit(Way::West) | sideBit(Way::South),
            sideBit(Way::West) | sideBit(Way::South), true});
  stairs(e, "Steps", 28, 22, Way::West, 2, 0, 7.1f);
  parapet(e, "Building", 22, 26, 12, 12, 7.1f, Way::East, 22);
  stand(e, "Tower Block", 46, 40, 10, 12, 10);
  // South-west block: tall houses and a garage open to the street.
  stand(e, "Tower Block", -22, -24, 12, 12, 9);
  stand(e, "Tower Block", -44, -42, 12, 12, 8);
  building(e, "Building", "Floor",
           {-38, -14, 10, 10, 4, 0, sideBit(Way::East) | sideBit(Way::North), 0, false});
  // South-east block: the corner shop with its roof over the square, and two tall houses.
  building(e, "Building", "Floor",
           {20, -20, 12, 10, 4, 0, sideBit(Way::West) | sideBit(Way::North),
            sideBit(Way::West) | sideBit(Way::North), false});
  stairs(e, "Steps", 22, -25, Way::North, 2, 0, 4.3f);
  parapet(e, "Building", 20, -20, 12, 10, 4.3f, Way::South, 22);
  stand(e, "Tower Block", 46, -24, 10, 14, 11);
  stand(e, "Tower Block", 24, -46, 14, 8, 6);
  // The square.
  stand(e, "Pavement", 0, 0, 6, 6, 0.4f);
  stand(e, "Fountain", 0, 0, 3, 3, 1.2f);
  // Cars parked along the avenue, then along the street.
  for (auto [x, z] : {std::pair{-3.f, -30.f},
                      {4.f, -14.f},
                      {-4.f, 12.f},
                      {3.f, 34.f},
                      {3.f, -46.f},
                      {-3.f, 48.f}})
    stand(e, "Car", x, z, 2, 4, 1.5f);
  for (auto [x, z] : {std::pair{-30.f, -3.f},
                      {-14.f, 4.f},
                      {14.f, -4.f},
                      {36.f, 3.f},
                      {-50.f, 3.f},
                      {50.f, -3.f}})
    stand(e, "Car", x, z, 4, 2, 1.5f);
  for (auto [x, z] : {std::pair{-8.f, -20.f},
                      {8.f, 20.f},
                      {-20.f, 8.f},
                      {20.f, -8.f},
                      {8.f, -44.f},
                      {-8.f, 40.f}})
    stand(e, "Lamp", x, z, 0.3f, 0.3f, 5);
  // And along the lanes inside the town's wall, where the houses' backs would leave it dark.
  for (float along : {-40.f, -16.f, 16.f, 40.f})
    for (auto [x, z] : {std::pair{-56.f, along}, {56.f, along}, {along, -56.f}, {along, 56.f}})
      stand(e, "Lamp", x, z, 0.3f, 0.3f, 5);
  for (auto [x, z] : {std::pair{-10.f, -40.f},
                      {10.f, 36.f},
                      {-30.f, 10.f},
                      {40.f, -10.f},
                      {-50.f, -24.f},
                      {32.f, 40.f},
                      {-12.f, 30.f},
                      {12.f, -30.f}})
    stand(e, "Dumpster", x, z, 2, 1.2f, 1.5f);
  stand(e, "Shelter", -8.5f, -8, 0.2f, 3, 2.2f);
  stand(e, "Shelter", 8.5f, 10, 0.2f, 3, 2.2f);
  return e;
}

}  // namespace scenes::game::maps
