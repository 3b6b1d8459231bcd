// Harbour Docks, 150 m a side: two warehouses with upper galleries face each other across the
// quay, stacks of containers between them, a freighter moored along the north wall with a
// gangway up to its deck and a wheelhouse on it, the harbour office and fuel tanks in the
// south corners. Bollards and crates line the quay edge.
#include "scenes/game/map_pieces.h"
#include "scenes/game/maps/maps.h"

namespace scenes::game::maps {

using namespace pieces;
using Kind = SquadPost::Kind;

EnvironmentLayout harbourDocks() {
  EnvironmentLayout e{"Harbour Docks", 75, {}, {}, {}, {}};
  e.palette = {{"Ground", {0.30f, 0.30f, 0.32f, 1}, "Asphalt"},
               {"Wall", {0.20f, 0.25f, 0.30f, 1}, "Concrete"},
               {"Quay", {0.42f, 0.42f, 0.40f, 1}, "Concrete"},
               {"Warehouse", {0.50f, 0.52f, 0.55f, 1}, "Metal", Swatch::Dressing::Corrugated},
               {"Gallery", {0.36f, 0.36f, 0.38f, 1}, "Metal"},
               {"Container",
                {0.60f, 0.25f, 0.12f, 1},
                "Metal",
                Swatch::Dressing::Corrugated,
                kContainerColours},
               {"Blue Container", {0.15f, 0.30f, 0.55f, 1}, "Metal", Swatch::Dressing::Corrugated},
               {"Water", {0.12f, 0.22f, 0.30f, 1}, "Water", Swatch::Dressing::Water},
               {"Hull", {0.18f, 0.20f, 0.24f, 1}, "Rust"},
               {"Deck", {0.45f, 0.36f, 0.26f, 1}, "Wood"},
               {"Office", {0.62f, 0.60f, 0.55f, 1}, "Brick"},
               {"Bollard", {0.15f, 0.15f, 0.15f, 1}, "Metal"},
               {"Crate", {0.50f, 0.38f, 0.22f, 1}, "Wood"},
               {"Tank", {0.70f, 0.70f, 0.66f, 1}, "Metal"},
               {"Crane", {0.85f, 0.60f, 0.10f, 1}, "Metal"}};
  // Late afternoon: a low gold sun, a steel-blue sky.
  e.lighting = {{-0.65f, -0.42f, 0.63f},  {1.0f, 0.78f, 0.48f, 1},  1.15f, true,
                {0.40f, 0.50f, 0.66f, 1}, {0.26f, 0.24f, 0.22f, 1}, false};
  e.visits = {
      {{0, 0, -71}, {{{-12, 0, 40}, Kind::Patrol}, {{-10, 4, 62}, Kind::High}}},
      {{-71, 0, 12},
       {{{-28, 3.2f, -6}, Kind::Inside},
        {{30, 3.2f, -6}, Kind::Inside},
        {{10, 4, 62}, Kind::High}}},
      {{-66, 0, -40},
       {{{0, 5.2f, 22}, Kind::High}, {{30, 3.2f, -6}, Kind::Inside}, {{-10, 4, 62}, Kind::High}}},
      {{-40, 0, -71},
       {{{30, 0, -14}, Kind::Inside}, {{-12, 0, 40}, Kind::Patrol}, {{10, 4, 62}, Kind::High}}},
      {{66, 0, -71},
       {{{30, 3.2f, -6}, Kind::Inside},
        {{-12, 0, 40}, Kind::Patrol},
        {{-28, 3.2f, -6}, Kind::Inside}}},
  };
  groundAndWalls(e);
  for (float x : {-30.f, 30.f}) {
    Way inward = x < 0 ? Way::East : Way::West;
    building(e, "Warehouse", "Gallery",
             {x, -10, 24, 14, 7, 0, sideBit(Way::South) | sideBit(Way::North) | sideBit(inward),
              sideBit(Way::South) | sideBit(Way::North) | sideBit(inward), true});
  }
  // The container stacks in the middle of the quay; the double stack is climbed from the south.
  stand(e, "Blue Container", 0, 22, 12, 2.4f, 5.2f);
  stairs(e, "Crate", 0, 20.8f, Way::North, 2, 0, 5.2f);
  parapet(e, "Crate", 0, 22, 12, 3, 5.2f, Way::South, 0);
  for (auto [x, z] : {std::pair{-18.f, 24.f},
                      {18.f, 20.f},
                      {-8.f, 36.f},
                      {14.f, 38.f},
                      {-40.f, 30.f},
                      {42.f, 26.f}})
    stand(e, "Container", x, z, 12, 2.4f, 2.6f);
  for (auto [x, z] : {std::pair{-4.f, 6.f}, {8.f, -28.f}, {-12.f, -40.f}, {50.f, 6.f}})
    stand(e, "Blue Container", x, z, 2.4f, 12, 2.6f);
  // The freighter along the north wall: hull, deck, wheelhouse, gangway.
  stand(e, "Hull", 0, 63, 60, 10, 3.7f);
  stand(e, "Deck", 0, 63, 60, 10, 0.3f, 3.7f);
  building(
      e, "Hull", "Deck",
      {-22, 63, 8, 6, 3, 4, sideBit(Way::South) | sideBit(Way::East), sideBit(Way::South), false});
  stairs(e, "Deck", 24, 58, Way::North, 2, 0, 4);
  parapet(e, "Hull", 0, 63, 60, 10, 4, Way::South, 24);
  stand(e, "Quay", 0, 52, 150, 1, 0.2f);
  // The berth behind the quay: open water round the freighter out to the harbour wall, left open
  // where the gangway climbs from the quay.
  stand(e, "Water", -26, 55.25f, 98, 5.5f, 0.02f);
  stand(e, "Water", 50, 55.25f, 50, 5.5f, 0.02f);
  for (float x : {-52.5f, 52.5f}) stand(e, "Water", x, 63, 45, 10, 0.02f);
  stand(e, "Water", 0, 71.5f, 150, 7, 0.02f);
  for (float x = -66; x <= 66; x += 12) stand(e, "Bollard", x, 52, 0.6f, 0.6f, 0.8f);
  stand(e, "Crane", -40, 46, 1.5f, 1.5f, 14);
  stand(e, "Crane", -30, 46, 1.5f, 1.5f, 14);
  box(e, "Crane", {-41, 14, 45.25f}, {-29, 15.5f, 46.75f});
  // The harbour office, with its roof up outside steps, and the fuel tanks.
  building(e, "Office", "Gallery",
           {-55, -45, 10, 8, 3.5f, 0, sideBit(Way::East) | sideBit(Way::North), sideBit(Way::East),
            false});
  stairs(e, "Gallery", -55, -49, Way::North, 2, 0, 3.8f);
  parapet(e, "Office", -55, -45, 10, 8, 3.8f, Way::South, -55);
  for (float x : {48.f, 58.f}) stand(e, "Tank", x, -50, 6, 6, 5);
  for (auto [x, z] : {std::pair{-4.f, -20.f},
                      {6.f, -46.f},
                      {-40.f, 4.f},
                      {40.f, 4.f},
                      {-60.f, 10.f},
                      {62.f, -20.f},
                      {-20.f, -56.f},
                      {24.f, -58.f},
                      {0.f, -8.f},
                      {-56.f, 40.f},
                      {58.f, 40.f},
                      {30.f, 44.f}})
    stand(e, "Crate", x, z, 2, 2, 1.4f);
  return e;
}

}  // namespace scenes::game::maps
