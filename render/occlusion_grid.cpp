#include "render/occlusion_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace render {

namespace {

struct Clip {
  float x, y, z, w;
};

// The corners of the unit box, corner i at (±0.5, ±0.5, ±0.5) by its bits x, y, z.
std::array<Clip, 8> clipCorners(const Mat4& m) {
  std::array<Clip, 8> out{};
  for (int i = 0; i < 8; ++i) {
    const float p[3] = {i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
    float c[4];
    for (int row = 0; row < 4; ++row)
      c[row] = m.at(row, 0) * p[0] + m.at(row, 1) * p[1] + m.at(row, 2) * p[2] + m.at(row, 3);
    out[size_t(i)] = {c[0], c[1], c[2], c[3]};
  }
  return out;
}

// Distance inside the near plane: what is nearer than it is clipped away, not drawn.
float inFront(const Clip& c) {
  return c.z + c.w;
}

// How much nearer a cover must be than what it hides, against rounding: a board flush with a
// wall's face is never hidden by the wall.
constexpr float kMargin = 1e-6f;

constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                              {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};

}  // namespace

void OcclusionGrid::reset(const Mat4& viewProjection) {
  viewProjection_ = viewProjection;
  nearest_.assign(size_t(kColumns) * kRows, kOpen);
}

void OcclusionGrid::addBox(const Mat4& model) {
  const std::array<Clip, 8> corners = clipCorners(viewProjection_ * model);
  for (const auto& face : kFaces) {
    // The face cut at the near plane: what the renderer draws of it.
    Clip kept[8];
    int count = 0;
    for (int k = 0; k < 4; ++k) {
      const Clip& a = corners[size_t(face[k])];
      const Clip& b = corners[size_t(face[(k + 1) % 4])];
      const float da = inFront(a), db = inFront(b);
      if (da >= 0) kept[count++] = a;
      if ((da >= 0) != (db >= 0)) {
        const float t = da / (da - db);
        kept[count++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                         a.w + (b.w - a.w) * t};
      }
    }
    if (count < 3) continue;
    Corner projected[8];
    float depth = -INFINITY;
    for (int k = 0; k < count; ++k) {
      const float w = std::max(kept[k].w, 1e-6f);
      projected[k] = {(kept[k].x / w + 1) * 0.5f * kColumns, (kept[k].y / w + 1) * 0.5f * kRows,
                      kept[k].z / w};
      depth = std::max(depth, projected[k].depth);
    }
    // Cut off at the far plane: the renderer does not draw it, so it covers nothing.
    if (depth > 1) continue;
    coverFace(projected, count, depth);
  }
}

// Depth after projection varies linearly across the screen over a flat face, so a cell wholly
// inside it is covered at least as near as the face at the cell's farthest corner.
void OcclusionGrid::coverFace(const Corner* corners, int count, float depth) {
  float area = 0, minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (int k = 0; k < count; ++k) {
    const Corner& a = corners[k];
    const Corner& b = corners[(k + 1) % count];
    area += a.x * b.y - b.x * a.y;
    minX = std::min(minX, a.x);
    maxX = std::max(maxX, a.x);
    minY = std::min(minY, a.y);
    maxY = std::max(maxY, a.y);
  }
  if (std::fabs(area) < 1e-3f) return;  // edge on
  const int x0 = std::max(0, int(std::ceil(minX))), x1 = std::min(kColumns, int(std::floor(maxX)));
  const int y0 = std::max(0, int(std::ceil(minY))), y1 = std::min(kRows, int(std::floor(maxY)));
  if (x1 <= x0 || y1 <= y0) return;
  // The face's depth as a plane over the screen, from its widest fan triangle.
  float alongX = 0, alongY = 0, base = depth, widest = 0;
  for (int k = 1; k + 1 < count; ++k) {
    const Corner& o = corners[0];
    const float ax = corners[k].x - o.x, ay = corners[k].y - o.y, ad = corners[k].depth - o.depth;
    const float bx = corners[k + 1].x - o.x, by = corners[k + 1].y - o.y,
                bd = corners[k + 1].depth - o.depth;
    const float det = ax * by - bx * ay;
    if (std::fabs(det) <= widest) continue;
    widest = std::fabs(det);
    alongX = (ad * by - bd * ay) / det;
    alongY = (bd * ax - ad * bx) / det;
    base = o.depth - alongX * o.x - alongY * o.y;
  }
  // Which grid corners lie inside the face; a cell is covered when all four of its corners are.
  std::array<bool, (kColumns + 1) * (kRows + 1)> inside;
  const float turn = area > 0 ? 1.0f : -1.0f;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      bool in = true;
      for (int k = 0; k < count && in; ++k) {
        const Corner& a = corners[k];
        const Corner& b = corners[(k + 1) % count];
        in = turn * ((b.x - a.x) * (float(y) - a.y) - (b.y - a.y) * (float(x) - a.x)) >= 0;
      }
      inside[size_t(y * (kColumns + 1) + x)] = in;
    }
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const size_t at = size_t(y * (kColumns + 1) + x);
      if (inside[at] && inside[at + 1] && inside[at + kColumns + 1] && inside[at + kColumns + 2]) {
        const float farthest = base + std::max(alongX * float(x), alongX * float(x + 1)) +
                               std::max(alongY * float(y), alongY * float(y + 1));
        float& cell = nearest_[size_t(y * kColumns + x)];
        cell = std::min(cell, std::min(farthest, depth));
      }
    }
}

bool OcclusionGrid::hidden(const Mat4& model) const {
  const std::array<Clip, 8> corners = clipCorners(viewProjection_ * model);
  float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY, nearest = INFINITY;
  for (const Clip& c : corners) {
    if (inFront(c) <= 0 || c.w <= 0) return false;
    const float x = (c.x / c.w + 1) * 0.5f * kColumns, y = (c.y / c.w + 1) * 0.5f * kRows;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
    nearest = std::min(nearest, c.z / c.w);
  }
  // Wholly off the screen: the renderer clips it away anyway.
  if (maxX < 0 || maxY < 0 || minX > kColumns || minY > kRows) return false;
  const int x0 = std::clamp(int(std::floor(minX)), 0, kColumns - 1);
  const int x1 = std::clamp(int(std::ceil(maxX)), 1, kColumns);
  const int y0 = std::clamp(int(std::floor(minY)), 0, kRows - 1);
  const int y1 = std::clamp(int(std::ceil(maxY)), 1, kRows);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!(nearest_[size_t(y * kColumns + x)] + kMargin < nearest)) return false;
  return true;
}

}  // namespace render
