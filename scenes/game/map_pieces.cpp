/*
 * Composes map geometry by appending axis-aligned blocks to an EnvironmentLayout's list. The
 * larger pieces reduce to smaller ones: a building is wall runs, a roof slab and perhaps a stair
 * flight, and a hill is a stack of standing boxes, all ending in box(). Only scatter() reads back
 * what is there, so the layout's visits and its taller blocks must be in place before it runs. The
 * half width must also be set before the ground, the walls or anything scattered is laid.
 */
#include "scenes/game/map_pieces.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace scenes::game::pieces {

namespace {

using eng::Vec3;

constexpr float kWallHeight = 4;
constexpr float kWallThickness = 0.4f;
constexpr float kDoorWidth = 1.6f, kDoorHeight = 2.4f;
constexpr float kWindowWidth = 1.2f, kSill = 1.1f, kLintel = 2.0f;
constexpr float kStairWidth = 1.8f;  // room for a body beside the drop

// A vertical strip of a wall with its gaps (door, windows), bottom to top above the base.
struct Column {
  float centre, width;
  // Height pairs above the wall's base, lowest first and below the wall's top, because wallRun()
  // fills upwards from the end of one gap to the start of the next.
  std::vector<std::pair<float, float>> gaps;
};

// A straight wall from `from` to `to` along x (alongX) or z, its middle on the other axis at
// across, broken by columns of openings.
void wallRun(EnvironmentLayout& e, std::string_view kind, bool alongX, float across, float from,
             float to, float base, float h, std::vector<Column> columns) {
  // Slivers under 1 cm and negative spans are dropped, so an opening that starts at the floor or
  // touches a wall's end leaves no degenerate box.
  auto piece = [&](float a, float b, float bottom, float top) {
    if (b - a < 0.01f || top - bottom < 0.01f) return;
    float t = kWallThickness / 2;
    Vec3 low = alongX ? Vec3{a, base + bottom, across - t} : Vec3{across - t, base + bottom, a};
    Vec3 high = alongX ? Vec3{b, base + top, across + t} : Vec3{across + t, base + top, b};
    box(e, kind, low, high);
  };
  // The sweep below moves one way along the wall, so columns must be in order, and they must not
  // overlap. A wall from -5 to 5 with a door at 0 gives full-height pieces -5 to -0.8 and 0.8 to
  // 5, plus one over the door from 2.4 up.
  std::sort(columns.begin(), columns.end(),
            [](const Column& a, const Column& b) { return a.centre < b.centre; });
  float cursor = from;
  for (const Column& c : columns) {
    float a = c.centre - c.width / 2, b = c.centre + c.width / 2;
    piece(cursor, a, 0, h);
    float bottom = 0;
    for (auto [gapLow, gapHigh] : c.gaps) {
      piece(a, b, bottom, gapLow);
      bottom = gapHigh;
    }
    piece(a, b, bottom, h);
    cursor = b;
  }
  piece(cursor, to, 0, h);
}

// Distance on the ground plan from p to the block's footprint, 0 anywhere inside it; heights play
// no part.
float planDistance(const Block& b, Vec3 p) {
  float dx = std::max(std::fabs(p.x - b.centre.x) - b.size.x / 2, 0.f);
  float dz = std::max(std::fabs(p.z - b.centre.z) - b.size.z / 2, 0.f);
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

// Low must be the lesser corner on each axis, or the size comes out negative.
void box(EnvironmentLayout& e, std::string_view kind, Vec3 low, Vec3 high) {
  e.blocks.push_back({(low + high) * 0.5f, high - low, kind});
}

void stand(EnvironmentLayout& e, std::string_view kind, float x, float z, float w, float d, float h,
           float base) {
  box(e, kind, {x - w / 2, base, z - d / 2}, {x + w / 2, base + h, z + d / 2});
}

void groundAndWalls(EnvironmentLayout& e) {
  float half = e.halfWidth, edge = half + 0.5f;
  // The ground's top is y = 0. The walls are 1 m thick with their inner faces on the ground's
  // edge, and the first two run 1 m past it at both ends to fill the corners.
  box(e, "Ground", {-half, -1, -half}, {half, 0, half});
  box(e, "Wall", {-edge - 0.5f, 0, edge - 0.5f}, {edge + 0.5f, kWallHeight, edge + 0.5f});
  box(e, "Wall", {-edge - 0.5f, 0, -edge - 0.5f}, {edge + 0.5f, kWallHeight, -edge + 0.5f});
  box(e, "Wall", {edge - 0.5f, 0, -half}, {edge + 0.5f, kWallHeight, half});
  box(e, "Wall", {-edge - 0.5f, 0, -half}, {-edge + 0.5f, kWallHeight, half});
}

float stairs(EnvironmentLayout& e, std::string_view kind, float x, float z, Way up, float width,
             float fromY, float toY) {
  // Rounded up so that no rise exceeds kStepRise: a climb of 3.2 takes 13 steps of about 0.246 and
  // runs 5.85. The small subtraction keeps float error from adding a step to an exact multiple.
  int steps = static_cast<int>(std::ceil((toY - fromY) / kStepRise - 1e-3f));
  Vec3 ahead = up == Way::North   ? Vec3{0, 0, 1}
               : up == Way::South ? Vec3{0, 0, -1}
               : up == Way::East  ? Vec3{1, 0, 0}
                                  : Vec3{-1, 0, 0};
  Vec3 across{std::fabs(ahead.z), 0, std::fabs(ahead.x)};
  Vec3 foot = Vec3{x, 0, z} - ahead * (steps * kStepRun);
  for (int k = 1; k <= steps; ++k) {
    float top = fromY + (toY - fromY) * k / steps;
    Vec3 a = foot + ahead * ((k - 1) * kStepRun) - across * (width / 2);
    Vec3 b = foot + ahead * (k * kStepRun) + across * (width / 2);
    // Climbing south or west, a lies beyond b on the axis of travel, hence the min and max. Each
    // step is solid down to fromY.
    box(e, kind, {std::min(a.x, b.x), fromY, std::min(a.z, b.z)},
        {std::max(a.x, b.x), top, std::max(a.z, b.z)});
  }
  return steps * kStepRun;
}

void building(EnvironmentLayout& e, std::string_view wallKind, std::string_view roofKind,
              const Building& b) {
  float t = kWallThickness;
  float west = b.x - b.w / 2, east = b.x + b.w / 2, south = b.z - b.d / 2, north = b.z + b.d / 2;
  // Centres here are measured from the wall's middle and moved to world positions by shifted(). A
  // side with both door and windows must be at least 5.6 long, or their columns overlap.
  auto columnsOf = [&](Way side, float length) {
    std::vector<Column> columns;
    if (b.doors & sideBit(side)) columns.push_back({0, kDoorWidth, {{0, kDoorHeight}}});
    if (b.windows & sideBit(side)) {
      std::vector<std::pair<float, float>> gaps{{kSill, kLintel}};
      if (b.upper) gaps.push_back({kUpperFloor + kSill, kUpperFloor + kLintel});
      for (float at : {-length / 4, length / 4}) columns.push_back({at, kWindowWidth, gaps});
    }
    return columns;
  };
  auto shifted = [](std::vector<Column> columns, float by) {
    for (Column& c : columns) c.centre += by;
    return columns;
  };
  // The south and north walls take the full width and the side walls fit between them, so the
  // corners are not doubled.
  wallRun(e, wallKind, true, south + t / 2, west, east, b.base, b.h,
          shifted(columnsOf(Way::South, b.w), b.x));
  wallRun(e, wallKind, true, north - t / 2, west, east, b.base, b.h,
          shifted(columnsOf(Way::North, b.w), b.x));
  wallRun(e, wallKind, false, west + t / 2, south + t, north - t, b.base, b.h,
          shifted(columnsOf(Way::West, b.d), b.z));
  wallRun(e, wallKind, false, east - t / 2, south + t, north - t, b.base, b.h,
          shifted(columnsOf(Way::East, b.d), b.z));
  // The roof rests on top of the walls, so the surface to stand on is at base + h + kSlab.
  box(e, roofKind, {west, b.base + b.h, south}, {east, b.base + b.h + kSlab, north});
  if (b.upper) {
    // Steps up along a side wall without a door, from a landing inside the south wall to the
    // upper floor, which covers the rest of the building to the north.
    float run = std::ceil(kUpperFloor / kStepRise - 1e-3f) * kStepRun;
    // With a 1 m landing the floor's edge lies 7.25 north of the south face, which leaves 4.35 of
    // upper floor in a building 12 deep. The run must agree with the one stairs() works out, or
    // the flight's foot shifts off the landing.
    float landing = south + t + 1, edge = landing + run;
    bool westFree = !(b.doors & sideBit(Way::West));
    float stairX = westFree ? west + t + kStairWidth / 2 : east - t - kStairWidth / 2;
    box(e, roofKind, {west + t, b.base + kUpperFloor - kSlab, edge},
        {east - t, b.base + kUpperFloor, north - t});
    stairs(e, roofKind, stairX, edge, Way::North, kStairWidth, b.base, b.base + kUpperFloor);
  }
}

void parapet(EnvironmentLayout& e, std::string_view kind, float x, float z, float w, float d,
             float top, std::optional<Way> gapSide, float gapAt) {
  constexpr float kThick = 0.3f, kGap = 2.4f;
  float west = x - w / 2, east = x + w / 2, south = z - d / 2, north = z + d / 2;
  auto run = [&](Way side, bool alongX, float across, float from, float to) {
    auto piece = [&](float a, float b) {
      if (b - a < 0.01f) return;
      float t = kThick / 2;
      Vec3 low = alongX ? Vec3{a, top, across - t} : Vec3{across - t, top, a};
      Vec3 high =
          alongX ? Vec3{b, top + kParapet, across + t} : Vec3{across + t, top + kParapet, b};
      box(e, kind, low, high);
    };
    // An empty gapSide differs from each side, so the wall closes all round. The gap's position is
    // a world coordinate, not an offset from the centre: 1 on a side from -5 to 5 leaves -5 to
    // -0.2 and 2.2 to 5.
    if (gapSide != side) return piece(from, to);
    piece(from, gapAt - kGap / 2);
    piece(gapAt + kGap / 2, to);
  };
  run(Way::South, true, south + kThick / 2, west, east);
  run(Way::North, true, north - kThick / 2, west, east);
  run(Way::West, false, west + kThick / 2, south + kThick, north - kThick);
  run(Way::East, false, east - kThick / 2, south + kThick, north - kThick);
}

void hill(EnvironmentLayout& e, std::string_view kind, float x, float z, float w, float d,
          float h) {
  int rises = std::max(1, static_cast<int>(std::round(h / kStepRise)));
  for (int i = 1; i <= rises; ++i) {
    // Terraces are nested boxes that all start at the ground. A hill 1 high has four, shrunk by 0,
    // 1/6, 1/3 and 1/2; a single rise keeps its full size and avoids dividing by zero.
    float shrink = rises > 1 ? 0.5f * (i - 1) / (rises - 1) : 0;
    stand(e, kind, x, z, w * (1 - shrink), d * (1 - shrink), h * i / rises);
  }
}

void scatter(EnvironmentLayout& e, std::string_view kind, Vec3 size, float fromX, float toX,
             float fromZ, float toZ, float spacing, float keepClear) {
  std::vector<Vec3> keep;
  for (const Visit& v : e.visits) {
    keep.push_back(v.start);
    for (const SquadPost& s : v.squads) keep.push_back(s.feet);
  }
  // Fixed before anything is added, so things from this call are not tested against each other,
  // only against earlier blocks.
  size_t existing = e.blocks.size();
  int row = 0;
  // Spacing must be above zero, or neither loop would advance.
  for (float z = fromZ; z <= toZ; z += spacing, ++row) {
    int column = 0;
    for (float x = fromX + (row % 2) * spacing / 2; x <= toX; x += spacing, ++column) {
      // A fixed wobble, so the grid does not read as a grid.
      float jx = std::sin(row * 12.9898f + column * 78.233f) * spacing * 0.3f;
      // Computed from row and column alone, so the same call gives the same layout each time. The
      // shift reaches 0.3 of the spacing and can carry a thing slightly outside the given area.
      float jz = std::cos(row * 39.346f + column * 11.135f) * spacing * 0.3f;
      Block b{{x + jx, size.y / 2, z + jz}, size, kind};
      if (std::fabs(b.centre.x) > e.halfWidth - 2 || std::fabs(b.centre.z) > e.halfWidth - 2)
        continue;
      // Starts and posts are measured from this thing's edge, while the blocks below are measured
      // from their edge to its centre, so a wide thing can come nearer to them than keepClear.
      bool clear = std::all_of(keep.begin(), keep.end(),
                               [&](Vec3 p) { return planDistance(b, p) >= keepClear; });
      for (size_t i = 0; clear && i < existing; ++i) {
        const Block& other = e.blocks[i];
        // The ground is a metre thick and lies under the whole map, so without its exemption it
        // would rule out every spot.
        if (other.kind != "Ground" && other.size.y > kStepRise &&
            planDistance(other, b.centre) < keepClear)
          clear = false;
      }
      if (clear) e.blocks.push_back(b);
    }
  }
}

}  // namespace scenes::game::pieces
