/*
 * Fills paths by scanline. Canvas::fill() flattens a path into straight edges, gathers for each
 * pixel row how much of every pixel the path covers, then blends the paint in by that coverage.
 * The picture is kept as premultiplied floats, so successive fills build up without rounding to
 * bytes; rgba8() converts only at the end.
 */
#include "render/icons/canvas.h"

#include <algorithm>
#include <cmath>

namespace render::icons {

namespace {

// Sub-scanlines per pixel row; across a row the coverage is exact.
constexpr int kSubRows = 16;
// Curves become straight pieces within this many pixels.
constexpr float kTolerance = 0.2f;

// Runs from the smaller y to the larger, so y0 < y1 holds for each edge; the winding remembers
// which way the path went.
struct Edge {
  float x0, y0, x1, y1;
  int winding;  // +1 downwards, -1 upwards
};

struct Crossing {
  float x;
  int winding;
};

Rgba mix(const Rgba& a, const Rgba& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Rgba colourAt(const Paint& paint, float x, float y) {
  switch (paint.kind) {
    case Paint::Kind::Solid:
      return paint.color;
    case Paint::Kind::Linear: {
      const float dx = paint.to.x - paint.from.x, dy = paint.to.y - paint.from.y;
      const float len2 = dx * dx + dy * dy;
      // Projects the point onto the gradient's line: from (0, 0) to (0, 10), a point at y = 2.5
      // gives t = 0.25. If both ends coincide, the first colour is used. Past either end, mix()
      // clamps t, so the end colours carry on.
      const float t = len2 > 0 ? ((x - paint.from.x) * dx + (y - paint.from.y) * dy) / len2 : 0;
      return mix(paint.color, paint.color2, t);
    }
    case Paint::Kind::Radial: {
      const float radius = std::hypot(paint.to.x - paint.from.x, paint.to.y - paint.from.y);
      const float d = std::hypot(x - paint.from.x, y - paint.from.y);
      return mix(paint.color, paint.color2, radius > 0 ? d / radius : 0);
    }
  }
  return paint.color;
}

// Adds weight times the covered part of each pixel for the span [xa, xb) to the row.
void addSpan(std::vector<float>& row, float xa, float xb, float weight) {
  const float right = static_cast<float>(row.size());
  xa = std::clamp(xa, 0.0f, right);
  xb = std::clamp(xb, 0.0f, right);
  if (xb <= xa) return;
  // With weight 1, a span from 1.25 to 3.5 adds 0.75 to pixel 1, 1 to pixel 2 and 0.5 to pixel 3.
  const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
  if (ia == ib) {
    row[ia] += (xb - xa) * weight;
    return;
  }
  row[ia] += (static_cast<float>(ia + 1) - xa) * weight;
  for (int i = ia + 1; i < ib; ++i) row[i] += weight;
  // A span that reaches the right border has ib equal to the row's size, one past the last pixel.
  if (ib < static_cast<int>(row.size())) row[ib] += (xb - static_cast<float>(ib)) * weight;
}

}  // namespace

Paint Paint::linear(Point from, Rgba a, Point to, Rgba b) {
  Paint p(a);
  p.kind = Kind::Linear;
  p.color2 = b;
  p.from = from;
  p.to = to;
  return p;
}

Paint Paint::radial(Point center, Rgba inner, float radius, Rgba outer) {
  Paint p(inner);
  p.kind = Kind::Radial;
  p.color2 = outer;
  p.from = center;
  // The radius is stored as a point to the right of the centre, so fill() can transform it with
  // the path. A transform that stretches unevenly still gives a circular gradient, sized by what
  // happens to this one direction.
  p.to = {center.x + radius, center.y};
  return p;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

void Canvas::fill(const Path& path, const Paint& paint, const Affine& m, Blend blend) {
  std::vector<Edge> edges;
  float top = static_cast<float>(height_), bottom = 0;
  for (const auto& poly : path.flatten(m, kTolerance)) {
    for (size_t i = 0; i < poly.size(); ++i) {
      // The last point joins back to the first, so an open path is filled as if closed.
      const Point p = poly[i], q = poly[(i + 1) % poly.size()];
      // A level edge never crosses a scanline, and its zero height would be a divisor below.
      if (p.y == q.y) continue;
      edges.push_back(p.y < q.y ? Edge{p.x, p.y, q.x, q.y, 1} : Edge{q.x, q.y, p.x, p.y, -1});
      top = std::min({top, p.y, q.y});
      bottom = std::max({bottom, p.y, q.y});
    }
  }
  if (edges.empty()) return;
  // Sorted by upper end, the edges can be taken up with a single index that only moves forward as
  // the rows go down.
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });

  // Paint's points go through the same transform as the path.
  Paint placed = paint;
  placed.from = m.apply(paint.from);
  placed.to = m.apply(paint.to);

  const int rowBegin = std::max(0, static_cast<int>(std::floor(top)));
  const int rowEnd = std::min(height_, static_cast<int>(std::ceil(bottom)));
  std::vector<float> coverage(static_cast<size_t>(width_));
  std::vector<Crossing> crossings;
  std::vector<const Edge*> active;  // the edges that reach into this pixel row
  size_t nextEdge = 0;
  for (int y = rowBegin; y < rowEnd; ++y) {
    const float rowTop = static_cast<float>(y), rowBottom = rowTop + 1;
    // Edges that ended above this row leave, then those starting before its bottom join. The y1
    // test skips edges that lie wholly above the first row drawn.
    std::erase_if(active, [&](const Edge* e) { return e->y1 <= rowTop; });
    for (; nextEdge < edges.size() && edges[nextEdge].y0 < rowBottom; ++nextEdge)
      if (edges[nextEdge].y1 > rowTop) active.push_back(&edges[nextEdge]);
    // Only the stretch of the row that spans touched is cleared and composited.
    float spanLeft = static_cast<float>(width_), spanRight = 0;
    for (int s = 0; s < kSubRows; ++s) {
      // Samples at the middle of each sub-row, from 1/32 to 31/32 of the way down the pixel.
      const float sy = rowTop + (static_cast<float>(s) + 0.5f) / kSubRows;
      crossings.clear();
      for (const Edge* edge : active) {
        const Edge& e = *edge;
        // The upper end counts and the lower doesn't, so where one edge continues another, a
        // scanline through their shared point crosses once, not twice.
        if (sy < e.y0 || sy >= e.y1) continue;
        const float t = (sy - e.y0) / (e.y1 - e.y0);
        crossings.push_back({e.x0 + (e.x1 - e.x0) * t, e.winding});
      }
      std::sort(crossings.begin(), crossings.end(),
                [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      int winding = 0;
      for (size_t i = 0; i < crossings.size(); ++i) {
        const int before = winding;
        winding += crossings[i].winding;
        // A winding of 0 means the stretch to the left of this crossing lies outside. It is 0 at
        // the first crossing, so i - 1 below is always valid. Windings of +1, +1, -1, -1 fill all
        // three stretches between them, so overlapping parts that run the same way merge.
        if (before == 0) continue;
        addSpan(coverage, crossings[i - 1].x, crossings[i].x, 1.0f / kSubRows);
        spanLeft = std::min(spanLeft, crossings[i - 1].x);
        spanRight = std::max(spanRight, crossings[i].x);
      }
    }
    const int xBegin = std::max(0, static_cast<int>(std::floor(spanLeft)));
    const int xEnd = std::min(width_, static_cast<int>(std::ceil(spanRight)) + 1);
    for (int x = xBegin; x < xEnd; ++x) {
      const float cover = std::min(coverage[x], 1.0f);
      // Resets the shared row buffer as it is read, so the next row starts from zero.
      coverage[x] = 0;
      if (cover <= 0) continue;
      float* px = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
      if (blend == Blend::Erase) {
        // Erasing scales colour and alpha alike, which keeps the pixel premultiplied; the paint
        // plays no part.
        for (int k = 0; k < 4; ++k) px[k] *= 1 - cover;
        continue;
      }
      const Rgba c = colourAt(placed, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // Coverage acts as extra transparency. Opaque white covering half of an empty pixel leaves
      // 0.5 in all four channels.
      const float a = c.a * cover;
      px[0] = c.r * a + px[0] * (1 - a);
      px[1] = c.g * a + px[1] * (1 - a);
      px[2] = c.b * a + px[2] * (1 - a);
      px[3] = a + px[3] * (1 - a);
    }
  }
}

// Doesn't check its arguments: x and y must lie inside the picture.
Rgba Canvas::pixel(int x, int y) const {
  const float* px = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {px[0], px[1], px[2], px[3]};
}

std::vector<uint8_t> Canvas::rgba8() const {
  std::vector<uint8_t> out(pixels_.size());
  for (size_t i = 0; i < pixels_.size(); ++i) {
    // Rounds to the nearest byte, so 0.5 becomes 128.
    out[i] = static_cast<uint8_t>(std::lround(std::clamp(pixels_[i], 0.0f, 1.0f) * 255));
  }
  return out;
}

}  // namespace render::icons
