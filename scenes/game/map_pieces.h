#pragma once
// The pieces the maps are built from, each a few boxes: ground inside its walls, boxes standing
// on the ground or raised, flights of steps, hollow buildings with doors, windows and floors,
// terraced hills, and rows of scattered small things.
#include <optional>
#include <string_view>

#include "scenes/game/environment_layouts.h"

namespace scenes::game::pieces {

inline constexpr float kStepRise = 0.25f;  // every flight climbs in steps of this
inline constexpr float kStepRun = 0.45f;   // two cells of the navigation mesh, so a flight bakes
inline constexpr float kSlab = 0.3f;       // floors and roofs are this thick

// Which way a flight of steps climbs, or a wall of a building faces.
enum class Way { North, South, East, West };

// A yard's shipping containers: red, blue, green and orange.
inline const std::vector<eng::Color> kContainerColours = {{0.62f, 0.14f, 0.10f, 1},
                                                          {0.13f, 0.28f, 0.52f, 1},
                                                          {0.16f, 0.40f, 0.22f, 1},
                                                          {0.80f, 0.42f, 0.10f, 1}};

// The square of ground, its kind "Ground", inside walls of kind "Wall" 4 m high.
void groundAndWalls(EnvironmentLayout& e);

// A box from corner to corner.
void box(EnvironmentLayout& e, std::string_view kind, eng::Vec3 low, eng::Vec3 high);
// A box on the ground plan at x, z, w wide (x) and d deep (z), from base up h.
void stand(EnvironmentLayout& e, std::string_view kind, float x, float z, float w, float d, float h,
           float base = 0);

// A flight of solid steps width wide climbing the given way from fromY to toY, arriving at its
// top edge centred on x, z (the edge of the floor it leads to). Returns the distance it runs.
float stairs(EnvironmentLayout& e, std::string_view kind, float x, float z, Way up, float width,
             float fromY, float toY);

// A hollow building on base with walls of wallKind and floors and roof of roofKind, height h to
// its roof: a door in the middle of each side in doors, two windows on each side in windows, and
// with upper set an upper floor over its north part, reached by steps inside along the west wall
// (the east one when the west has a door). An upper floor needs a building 12 m deep.
struct Building {
  float x = 0, z = 0, w = 10, d = 8, h = 3.5f, base = 0;
  unsigned doors = 0, windows = 0;  // bits of sideBit()
  bool upper = false;
};
constexpr unsigned sideBit(Way side) {
  return 1u << static_cast<int>(side);
}
inline constexpr float kUpperFloor = 3.2f;  // the upper floor's height above the base
void building(EnvironmentLayout& e, std::string_view wallKind, std::string_view roofKind,
              const Building& b);

// A chest-high wall round the edge of a flat top w by d at height top, centred on x, z, open for
// a 2.4 m gap on one side where steps arrive (gapAt along that side), or closed all round.
inline constexpr float kParapet = 1.3f;
void parapet(EnvironmentLayout& e, std::string_view kind, float x, float z, float w, float d,
             float top, std::optional<Way> gapSide = std::nullopt, float gapAt = 0);

// A terraced hill of kind: h high in rises of one step, from a w by d foot to a top half that.
void hill(EnvironmentLayout& e, std::string_view kind, float x, float z, float w, float d, float h);

// Small things of kind size on a jittered grid over the area, skipping any within keepClear of a
// block already taller than a step, of a start or of a squad post.
void scatter(EnvironmentLayout& e, std::string_view kind, eng::Vec3 size, float fromX, float toX,
             float fromZ, float toZ, float spacing, float keepClear = 3);

}  // namespace scenes::game::pieces
