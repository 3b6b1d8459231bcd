// Forest Outpost, 160 m a side: a logging camp in a wood. A lodge with an upper floor stands at
// the north clearing and cabins along the track through the trees; three bare hills give high
// ground over the camp, the largest crowned by a lookout. Felled logs, rocks and bushes give
// cover under the trees.
#include "scenes/game/map_pieces.h"
#include "scenes/game/maps/maps.h"

namespace scenes::game::maps {

using namespace pieces;
using Kind = SquadPost::Kind;

EnvironmentLayout forestOutpost() {
  EnvironmentLayout e{"Forest Outpost", 80, {}, {}, {}, {}};
  e.palette = {{"Ground", {0.18f, 0.26f, 0.14f, 1}, "Grass"},
               {"Wall", {0.28f, 0.22f, 0.16f, 1}, "Wood"},
               {"Hill", {0.22f, 0.30f, 0.16f, 1}, "Grass"},
               {"Track", {0.30f, 0.24f, 0.16f, 1}, "Mud"},
               {"Tree", {0.30f, 0.20f, 0.12f, 1}, "Wood", Swatch::Dressing::Tree},
               {"Bush", {0.16f, 0.34f, 0.14f, 1}, "Foliage", Swatch::Dressing::Bush},
               {"Cabin", {0.45f, 0.32f, 0.20f, 1}, "Wood"},
               {"Cabin Roof", {0.30f, 0.22f, 0.14f, 1}, "Wood"},
               {"Lookout", {0.38f, 0.28f, 0.18f, 1}, "Wood"},
               {"Log", {0.38f, 0.27f, 0.16f, 1}, "Wood"},
               {"Rock", {0.40f, 0.40f, 0.38f, 1}, "Concrete"}};
  // A warm sun through the trees, a green bounce from the moss.
  e.lighting = {{0.45f, -0.7f, 0.55f}, {1.0f, 0.88f, 0.65f, 1}, 1.0f, true,
                {0.42f, 0.52f, 0.50f, 1}, {0.20f, 0.26f, 0.14f, 1}, false};
  e.visits = {
      {{0, 0, -76}, {{{-10, 0, 8}, Kind::Inside}, {{24, 0, -20}, Kind::Patrol}}},
      {{-74, 0, -60},
       {{{18, 0, 20}, Kind::Inside}, {{40, 3, -30}, Kind::High}, {{0, 0, 48}, Kind::Inside}}},
      {{74, 0, 70},
       {{{-40, 6, 30}, Kind::High}, {{-45, 0, -30}, Kind::Inside}, {{-10, 0, 8}, Kind::Inside}}},
      {{-74, 0, 70},
       {{{2, 3.2f, 51.5f}, Kind::Inside}, {{40, 3, -30}, Kind::High}, {{30, 2, 55}, Kind::High}}},
  };
  groundAndWalls(e);
  // The track from the south gate up to the lodge, a step of mud below nothing: drawn only.
  stand(e, "Track", 0, -40, 4, 60, 0.05f);
  stand(e, "Track", 0, 20, 4, 40, 0.05f);
  hill(e, "Hill", -40, 30, 36, 30, 4);
  hill(e, "Hill", 40, -30, 30, 30, 3);
  hill(e, "Hill", 30, 55, 20, 16, 2);
  // The lookout on the big hill: a platform 2 m above its top, up a flight from the south.
  stand(e, "Lookout", -40, 30, 4, 4, 2, 4);
  stairs(e, "Lookout", -40, 28, Way::North, 2, 4, 6);
  building(e, "Cabin", "Cabin Roof",
           {-10, 8, 8, 6, 3.2f, 0, sideBit(Way::South), sideBit(Way::East), false});
  building(e, "Cabin", "Cabin Roof",
           {18, 20, 10, 7, 3.2f, 0, sideBit(Way::West) | sideBit(Way::South), sideBit(Way::North),
            false});
  building(e, "Cabin", "Cabin Roof",
           {-45, -30, 8, 6, 3.2f, 0, sideBit(Way::East), sideBit(Way::North), false});
  building(e, "Cabin", "Cabin Roof",
           {0, 48, 14, 12, 6.5f, 0, sideBit(Way::South) | sideBit(Way::East),
            sideBit(Way::South) | sideBit(Way::East) | sideBit(Way::West), true});
  for (auto [x, z] : {std::pair{-8.f, -24.f},
                      {10.f, 4.f},
                      {-30.f, -10.f},
                      {30.f, 10.f},
                      {8.f, -50.f},
                      {-20.f, 50.f},
                      {50.f, 30.f},
                      {-60.f, -50.f},
                      {60.f, -60.f}})
    stand(e, "Log", x, z, 4, 0.8f, 0.8f);
  for (auto [x, z] : {std::pair{6.f, -10.f},
                      {-60.f, 10.f},
                      {60.f, -6.f},
                      {-20.f, -56.f},
                      {22.f, 36.f},
                      {-6.f, 64.f}})
    stand(e, "Rock", x, z, 3, 3, 2);
  scatter(e, "Tree", {0.8f, 10, 0.8f}, -76, 76, -66, 76, 9);
  scatter(e, "Bush", {1.6f, 1.2f, 1.6f}, -72, 72, -70, 72, 13, 2.5f);
  return e;
}

}  // namespace scenes::game::maps
