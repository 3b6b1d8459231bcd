/*
 * Marks the blocked cells of a grid once, in the constructor, and answers walking questions from
 * those flags without changing them. A cell is a single int, row * columns_ + column, and -1
 * stands for a point off the grid, which counts as not open. A route moves both ends to open
 * cells, searches between them cell by cell, then keeps only the cells where a straight walk has
 * to end.
 */
#include "bot/autoplay_route.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <queue>

namespace bot {

namespace {

constexpr float kDiagonal = 1.41421356f;

bool near(const Footprint& f, float x, float z, float clearance) {
  return x >= f.minX - clearance && x <= f.maxX + clearance && z >= f.minZ - clearance &&
         z <= f.maxZ + clearance;
}

}  // namespace

// Sizes round up, so a width of 10 with cells of 3 gives 4 columns reaching 12, past maxX. The
// size of blocked_ is computed from columns_ and rows_, which must therefore stay declared before
// it.
WalkGrid::WalkGrid(Footprint bounds, float cellSize, const std::vector<Footprint>& obstacles,
                   float clearance)
    : bounds_(bounds),
      cellSize_(cellSize),
      columns_(std::max(1, static_cast<int>(std::ceil((bounds.maxX - bounds.minX) / cellSize)))),
      rows_(std::max(1, static_cast<int>(std::ceil((bounds.maxZ - bounds.minZ) / cellSize)))),
      blocked_(static_cast<size_t>(columns_) * rows_, false) {
  for (int cell = 0; cell < columns_ * rows_; ++cell) {
    eng::Vec3 c = centreOf(cell);
    blocked_[cell] = std::any_of(obstacles.begin(), obstacles.end(),
                                 [&](const Footprint& f) { return near(f, c.x, c.z, clearance); });
  }
}

int WalkGrid::cellOf(eng::Vec3 point) const {
  // Rounding down matters just outside the low edge: -0.5 becomes -1 and is rejected, where a
  // plain cast would give column 0.
  int column = static_cast<int>(std::floor((point.x - bounds_.minX) / cellSize_));
  int row = static_cast<int>(std::floor((point.z - bounds_.minZ) / cellSize_));
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return -1;
  return row * columns_ + column;
}

eng::Vec3 WalkGrid::centreOf(int cell) const {
  int row = cell / columns_, column = cell % columns_;
  return {bounds_.minX + (column + 0.5f) * cellSize_, 0, bounds_.minZ + (row + 0.5f) * cellSize_};
}

bool WalkGrid::walkable(eng::Vec3 point) const {
  return open(cellOf(point));
}

bool WalkGrid::straightWay(eng::Vec3 a, eng::Vec3 b) const {
  eng::Vec3 line{b.x - a.x, 0, b.z - a.z};
  // Quarter-cell samples cannot step over a blocked cell.
  int samples = static_cast<int>(std::ceil(line.length() / (cellSize_ / 4))) + 1;
  // With cells of 1 and a line of 2, samples is 9, so ten points are tested, both ends included.
  // The extra one added above keeps the division valid when a equals b.
  for (int i = 0; i <= samples; ++i) {
    float t = static_cast<float>(i) / samples;
    if (!walkable({a.x + line.x * t, 0, a.z + line.z * t})) return false;
  }
  return true;
}

int WalkGrid::nearestOpen(int cell) const {
  if (cell < 0) return -1;
  // Breadth first over the grid: the first open cell found is among the nearest.
  std::vector<bool> seen(blocked_.size(), false);
  std::deque<int> queue{cell};
  seen[cell] = true;
  while (!queue.empty()) {
    int at = queue.front();
    queue.pop_front();
    if (!blocked_[at]) return at;
    int row = at / columns_, column = at % columns_;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // The search spreads through blocked cells too, so distance here counts sideways steps and
    // ignores walls.
    for (const auto& step : steps) {
      int c = column + step[0], r = row + step[1];
      if (c < 0 || c >= columns_ || r < 0 || r >= rows_) continue;
      int next = r * columns_ + c;
      if (!seen[next]) {
        seen[next] = true;
        queue.push_back(next);
      }
    }
  }
  return -1;
}

// A* over the eight neighbours; a diagonal step needs both cells beside it open, so the route
// never cuts a corner.
std::vector<int> WalkGrid::shortestCells(int from, int to) const {
  const size_t count = blocked_.size();
  std::vector<float> cost(count, std::numeric_limits<float>::infinity());
  std::vector<int> cameFrom(count, -1);
  // The cost of the way on an empty grid: 5 columns and 2 rows apart gives 5 + 0.414 * 2, about
  // 5.83. It never exceeds the real cost, so the search may stop once the goal is taken from the
  // frontier.
  auto estimate = [&](int cell) {
    float dc = std::fabs(static_cast<float>(cell % columns_ - to % columns_));
    float dr = std::fabs(static_cast<float>(cell / columns_ - to / columns_));
    return std::max(dc, dr) + (kDiagonal - 1) * std::min(dc, dr);
  };
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  cost[from] = 0;
  frontier.push({estimate(from), from});
  while (!frontier.empty()) {
    auto [priority, at] = frontier.top();
    frontier.pop();
    if (at == to) break;
    // A cheaper way to a cell pushes a second entry and leaves the old one queued; the small
    // margin absorbs float rounding.
    if (priority > cost[at] + estimate(at) + 1e-4f) continue;  // a stale entry
    int row = at / columns_, column = at % columns_;
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        int r = row + dr, c = column + dc;
        if ((dr == 0 && dc == 0) || c < 0 || c >= columns_ || r < 0 || r >= rows_) continue;
        int next = r * columns_ + c;
        if (!open(next)) continue;
        if (dr != 0 && dc != 0 && (!open(row * columns_ + c) || !open(r * columns_ + column)))
          continue;
        float reached = cost[at] + (dr != 0 && dc != 0 ? kDiagonal : 1);
        // Equal costs are refused as well. The start, at cost 0, thus never gets a predecessor,
        // and the walk back from the goal ends there.
        if (reached >= cost[next]) continue;
        cost[next] = reached;
        cameFrom[next] = at;
        frontier.push({reached + estimate(next), next});
      }
    }
  }
  if (from != to && cameFrom[to] < 0) return {};
  std::vector<int> cells;
  for (int at = to; at != -1; at = cameFrom[at]) cells.push_back(at);
  std::reverse(cells.begin(), cells.end());
  return cells;
}

std::vector<eng::Vec3> WalkGrid::route(eng::Vec3 from, eng::Vec3 to) const {
  int start = nearestOpen(cellOf(from)), goal = nearestOpen(cellOf(to));
  if (start < 0 || goal < 0) return {};
  std::vector<int> cells = shortestCells(start, goal);
  if (cells.empty()) return {};
  // From each turning point, on along the route as long as a straight open line reaches.
  std::vector<eng::Vec3> turns;
  eng::Vec3 at{from.x, 0, from.z};
  size_t next = 0;
  if (!walkable(at)) {
    at = centreOf(start);
    turns.push_back(at);
  }
  while (next < cells.size()) {
    // The next cell is accepted untested, so each round advances by at least one cell and the loop
    // ends.
    size_t farthest = next;
    while (farthest + 1 < cells.size() && straightWay(at, centreOf(cells[farthest + 1])))
      ++farthest;
    at = centreOf(cells[farthest]);
    turns.push_back(at);
    next = farthest + 1;
  }
  return turns;
}

}  // namespace bot
