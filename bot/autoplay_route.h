#pragma once
// The autoplay bot's way across a level: the ground plan as a grid of square cells, blocked
// wherever a piece of level geometry stands in the walker's way (widened by the walker's
// clearance), and the shortest route over open cells between two points, straightened wherever
// the open ground allows a straight walk. Only x and z count; waypoints come back at y = 0.
#include <vector>

#include "engine/math.h"

namespace bot {

// A rectangle of the ground plan.
struct Footprint {
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
};

class WalkGrid {
 public:
  // Cells of cellSize cover bounds; a cell is blocked when its centre lies within clearance of
  // an obstacle.
  WalkGrid(Footprint bounds, float cellSize, const std::vector<Footprint>& obstacles,
           float clearance);

  bool walkable(eng::Vec3 point) const;
  // Whether the straight line from a to b crosses open cells only.
  bool straightWay(eng::Vec3 a, eng::Vec3 b) const;
  // The turning points of the shortest route from `from` to the open cell nearest `to`, ending
  // there; `from` itself is left out. Empty when there is no way (or nothing to walk).
  std::vector<eng::Vec3> route(eng::Vec3 from, eng::Vec3 to) const;

 private:
  int cellOf(eng::Vec3 point) const;  // -1 off the grid
  eng::Vec3 centreOf(int cell) const;
  bool open(int cell) const { return cell >= 0 && !blocked_[cell]; }
  // The open cell nearest cell (itself when open), or -1.
  int nearestOpen(int cell) const;
  std::vector<int> shortestCells(int from, int to) const;

  Footprint bounds_;
  float cellSize_;
  int columns_, rows_;
  std::vector<bool> blocked_;
};

}  // namespace bot
