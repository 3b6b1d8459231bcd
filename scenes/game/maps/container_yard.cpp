// Container Yard, 100 m a side: rows of shipping containers make lanes running east and west,
// crossed by a wide north-south aisle under the gantry crane. A double stack in the middle row,
// climbed by crate steps, overlooks the yard; the site office in the north-west corner has an
// upper floor with windows on the yard; a guard hut watches the north gate.
#include "scenes/game/map_pieces.h"
#include "scenes/game/maps/maps.h"

namespace scenes::game::maps {

using namespace pieces;
using Kind = SquadPost::Kind;

EnvironmentLayout containerYard() {
  EnvironmentLayout e{"Container Yard", 50, {}, {}, {}, {}};
  e.palette = {{"Ground", {0.35f, 0.35f, 0.33f, 1}, "Concrete"},
               {"Wall", {0.45f, 0.45f, 0.45f, 1}, "Concrete"},
               {"Container",
                {0.15f, 0.30f, 0.55f, 1},
                "Metal",
                Swatch::Dressing::Corrugated,
                kContainerColours},
               {"Rusty Container", {0.50f, 0.25f, 0.12f, 1}, "Rust", Swatch::Dressing::Corrugated},
               {"Crane", {0.85f, 0.60f, 0.10f, 1}, "Metal"},
               {"Crate", {0.50f, 0.38f, 0.22f, 1}, "Wood"},
               {"Office", {0.60f, 0.58f, 0.52f, 1}, "Concrete"},
               {"Office Floor", {0.40f, 0.40f, 0.40f, 1}, "Metal"}};
  // Overcast: a weak sun through the clouds, the light mostly from the grey sky.
  e.lighting = {{-0.3f, -0.9f, 0.3f},     {0.85f, 0.87f, 0.9f, 1},  0.55f, true,
                {0.55f, 0.58f, 0.62f, 1}, {0.30f, 0.30f, 0.29f, 1}, false};
  e.visits = {
      // Level 1: two pairs behind the first rows, out of sight of the south gate.
      {{0, 0, -44}, {{{-24, 0, -2}, Kind::Patrol}, {{21, 0, 11}, Kind::Ground}}},
      {{-44, 0, -42},
       {{{21, 0, 11}, Kind::Ground}, {{12, 5.2f, 6}, Kind::High}, {{-30, 0, 28}, Kind::Inside}}},
      {{20, 0, -42},
       {{{12, 5.2f, 6}, Kind::High},
        {{-31, 3.2f, 35.5f}, Kind::Inside},
        {{21, 0, 11}, Kind::Ground}}},
      {{-36, 0, 40},
       {{{21, 0, 11}, Kind::Ground}, {{0, 0, -30}, Kind::Ground}, {{12, 5.2f, 6}, Kind::High}}},
  };
  groundAndWalls(e);
  constexpr float kHigh = 2.6f, kDeep = 2.4f;
  // The rows: long containers east-west, a gap in each row for the aisle and the lanes.
  for (float x : {-32.f, -14.f, 14.f, 32.f}) stand(e, "Container", x, -20, 12, kDeep, kHigh);
  for (float x : {-24.f, 24.f}) stand(e, "Rusty Container", x, -8, 12, kDeep, kHigh);
  stand(e, "Container", 0, -8, 8, kDeep, kHigh);
  for (float x : {-36.f, -12.f, 34.f}) stand(e, "Container", x, 6, 12, kDeep, kHigh);
  stand(e, "Rusty Container", 12, 6, 12, kDeep, 2 * kHigh);  // the double stack
  stairs(e, "Crate", 12, 6 - kDeep / 2, Way::North, 2, 0, 2 * kHigh);
  parapet(e, "Crate", 12, 6, 12, kDeep + 0.6f, 2 * kHigh, Way::South, 12);
  for (float x : {-6.f, 18.f}) stand(e, "Rusty Container", x, 18, 12, kDeep, kHigh);
  stand(e, "Container", 38, 20, kDeep, 10, kHigh);
  // The gantry crane over the south end of the aisle.
  stand(e, "Crane", -12, -32, 1.5f, 1.5f, 12);
  stand(e, "Crane", 12, -32, 1.5f, 1.5f, 12);
  box(e, "Crane", {-13, 12, -32.75f}, {13, 13.5f, -31.25f});
  building(e, "Office", "Office Floor",
           {-30, 32, 14, 12, 6.5f, 0, sideBit(Way::South) | sideBit(Way::East),
            sideBit(Way::South) | sideBit(Way::East), true});
  building(e, "Office", "Office Floor",
           {30, 38, 6, 6, 3, 0, sideBit(Way::West), sideBit(Way::South), false});
  // Crates: cover every few metres along the lanes.
  for (auto [x, z] : {std::pair{-4.f, -30.f},
                      {6.f, -28.f},
                      {30.f, -32.f},
                      {-28.f, -30.f},
                      {-30.f, -4.f},
                      {4.f, 14.f},
                      {28.f, 12.f},
                      {-18.f, 12.f},
                      {0.f, 30.f},
                      {20.f, 30.f},
                      {-10.f, 40.f},
                      {-44.f, 8.f},
                      {44.f, -2.f},
                      {-6.f, -14.f}})
    stand(e, "Crate", x, z, 1.6f, 1.6f, 1.3f);
  return e;
}

}  // namespace scenes::game::maps
