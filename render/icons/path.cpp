/*
 * Builds outlines as a list of verbs and a list of points, then turns them into plain polygons.
 * Move and Line take one point, Quad two, Cubic three and Close none, so flatten must walk both
 * lists in step. Arcs, ellipses and stars are reduced to these verbs, while stroke flattens a path
 * and builds a new one from quads and discs. rect, roundedRect and ellipse run the positive way
 * round, or the negative way as holes.
 */
#include "render/icons/path.h"

#include <algorithm>
#include <cmath>

namespace render::icons {

namespace {

constexpr float kPi = 3.14159265358979f;

Point lerp(Point a, Point b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
float dist(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

// Enough straight pieces that a curve of that control-polygon length stays within tolerance.
int piecesFor(float length, float tolerance) {
  // For example, length 100 at tolerance 0.05 gives sqrt(250) * 2 = 31.6, so 32 pieces; a zero
  // length still gives one.
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(length / (8 * tolerance)) * 2)), 1, 512);
}

// Shoelace sum, with the modulo bringing in the edge from the last point to the first. The order
// (0,0), (1,0), (1,1), (0,1) gives +1.
float signedArea(const std::vector<Point>& poly) {
  float area = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Point& p = poly[i];
    const Point& q = poly[(i + 1) % poly.size()];
    area += p.x * q.y - q.x * p.y;
  }
  return area / 2;
}

// A closed polygon turned to run the positive way, so pieces of one stroke add up.
std::vector<Point> positive(std::vector<Point> poly) {
  if (signedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
  return poly;
}

}  // namespace

Affine Affine::rotate(float degrees) {
  const float r = degrees * kPi / 180, c = std::cos(r), s = std::sin(r);
  return {c, s, -s, c, 0, 0};
}

// The product applies m first and then this one, so translate * scale scales about the origin
// before moving.
Affine Affine::operator*(const Affine& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
          b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
}

// Starting a new outline closes one still open, so a later stroke also draws that outline's
// closing edge.
Path& Path::moveTo(Point p) {
  if (open_) close();
  verbs_.push_back(Verb::Move);
  points_.push_back(p);
  last_ = p;
  open_ = true;
  return *this;
}

Path& Path::lineTo(Point p) {
  if (!open_) return moveTo(p);
  verbs_.push_back(Verb::Line);
  points_.push_back(p);
  last_ = p;
  return *this;
}

Path& Path::quadTo(Point control, Point to) {
  // After a close the curve starts from last_, the last point drawn, which need not be where the
  // closed outline began.
  if (!open_) moveTo(last_);
  verbs_.push_back(Verb::Quad);
  points_.insert(points_.end(), {control, to});
  last_ = to;
  return *this;
}

Path& Path::cubicTo(Point c1, Point c2, Point to) {
  if (!open_) moveTo(last_);
  verbs_.push_back(Verb::Cubic);
  points_.insert(points_.end(), {c1, c2, to});
  last_ = to;
  return *this;
}

// Joins an open outline to the arc's start with a straight line, which is how roundedRect gets its
// sides. The sweep is signed, so 360 to 0 runs backwards.
Path& Path::arcTo(Point center, float radius, float fromDegrees, float toDegrees) {
  auto at = [&](float deg) {
    const float r = deg * kPi / 180;
    return Point{center.x + radius * std::cos(r), center.y + radius * std::sin(r)};
  };
  if (open_) {
    lineTo(at(fromDegrees));
  } else {
    moveTo(at(fromDegrees));
  }
  // Cubic pieces of at most a quarter turn each.
  const float sweep = toDegrees - fromDegrees;
  // A sweep of 250 degrees gives ceil(2.78) = 3 pieces of 83.3 degrees; a zero sweep still gives
  // one.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 90.0f)));
  const float step = sweep / static_cast<float>(pieces);
  // Distance from each end to its control point along the tangent: about 0.552 * radius for a
  // quarter turn, negative when the sweep is.
  const float k = 4.0f / 3.0f * std::tan(step * kPi / 180 / 4) * radius;
  for (int i = 0; i < pieces; ++i) {
    const float a0 = (fromDegrees + step * static_cast<float>(i)) * kPi / 180;
    const float a1 = a0 + step * kPi / 180;
    const Point p0 = at(a0 * 180 / kPi), p1 = at(a1 * 180 / kPi);
    cubicTo({p0.x - k * std::sin(a0), p0.y + k * std::cos(a0)},
            {p1.x + k * std::sin(a1), p1.y - k * std::cos(a1)}, p1);
  }
  return *this;
}

Path& Path::close() {
  if (open_) verbs_.push_back(Verb::Close);
  open_ = false;
  return *this;
}

Path& Path::rect(float x, float y, float w, float h, bool hole) {
  if (hole) return polygon({{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}});
  return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path& Path::roundedRect(float x, float y, float w, float h, float r, bool hole) {
  // Limits the radius to half the shorter side, so neighbouring corners cannot overlap.
  r = std::min({r, w / 2, h / 2});
  if (r <= 0) return rect(x, y, w, h, hole);
  Path outline;
  outline.arcTo({x + w - r, y + r}, r, -90, 0);
  outline.arcTo({x + w - r, y + h - r}, r, 0, 90);
  outline.arcTo({x + r, y + h - r}, r, 90, 180);
  outline.arcTo({x + r, y + r}, r, 180, 270);
  outline.close();
  if (!hole) {
    verbs_.insert(verbs_.end(), outline.verbs_.begin(), outline.verbs_.end());
    points_.insert(points_.end(), outline.points_.begin(), outline.points_.end());
    return *this;
  }
  // A hole is flattened first, because a plain list of points can simply be read backwards; its
  // curves are fixed at tolerance 0.01 from here on.
  for (const auto& poly : outline.flatten({}, 0.01f)) {
    polygon(std::vector<Point>(poly.rbegin(), poly.rend()));
  }
  return *this;
}

Path& Path::circle(Point center, float radius, bool hole) {
  return ellipse(center, radius, radius, hole);
}

Path& Path::ellipse(Point center, float rx, float ry, bool hole) {
  if (open_) close();
  // A unit circle's arc scaled into place keeps the cubic pieces exact under the scaling.
  Path unit;
  if (hole) {
    unit.arcTo({0, 0}, 1, 360, 0);
  } else {
    unit.arcTo({0, 0}, 1, 0, 360);
  }
  unit.close();
  const Affine place = Affine::translate(center.x, center.y) * Affine::scale(rx, ry);
  for (size_t i = 0; i < unit.verbs_.size(); ++i) verbs_.push_back(unit.verbs_[i]);
  for (const Point& p : unit.points_) points_.push_back(place.apply(p));
  return *this;
}

Path& Path::polygon(const std::vector<Point>& points) {
  if (points.empty()) return *this;
  moveTo(points.front());
  for (size_t i = 1; i < points.size(); ++i) lineTo(points[i]);
  return close();
}

// Alternates outer and inner corners, starting at -90 degrees; with five points the corners are 36
// degrees apart.
Path& Path::star(Point center, int points, float outer, float inner) {
  std::vector<Point> corners;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a =
        (-90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kPi / 180;
    corners.push_back({center.x + r * std::cos(a), center.y + r * std::sin(a)});
  }
  return polygon(corners);
}

// Points are transformed before curves are split, so tolerance is measured in the units m maps to.
// A closed outline does not get its first point repeated.
std::vector<std::vector<Point>> Path::flatten(const Affine& m, float tolerance) const {
  std::vector<std::vector<Point>> out;
  std::vector<Point> current;
  Point pen{};
  size_t k = 0;
  auto finish = [&] {
    if (current.size() >= 2) out.push_back(current);
    current.clear();
  };
  for (Verb verb : verbs_) {
    switch (verb) {
      case Verb::Move:
        finish();
        pen = m.apply(points_[k++]);
        current.push_back(pen);
        break;
      case Verb::Line:
        pen = m.apply(points_[k++]);
        current.push_back(pen);
        break;
      case Verb::Quad: {
        const Point c = m.apply(points_[k]), to = m.apply(points_[k + 1]);
        k += 2;
        const int n = piecesFor(dist(pen, c) + dist(c, to), tolerance);
        // pen must stay at the curve's start until the loop ends; i starts at 1 because that point
        // is already in current.
        for (int i = 1; i <= n; ++i) {
          const float t = static_cast<float>(i) / static_cast<float>(n);
          current.push_back(lerp(lerp(pen, c, t), lerp(c, to, t), t));
        }
        pen = to;
        break;
      }
      case Verb::Cubic: {
        const Point c1 = m.apply(points_[k]), c2 = m.apply(points_[k + 1]);
        const Point to = m.apply(points_[k + 2]);
        k += 3;
        const int n = piecesFor(dist(pen, c1) + dist(c1, c2) + dist(c2, to), tolerance);
        for (int i = 1; i <= n; ++i) {
          const float t = static_cast<float>(i) / static_cast<float>(n);
          const Point a = lerp(pen, c1, t), b = lerp(c1, c2, t), c = lerp(c2, to, t);
          current.push_back(lerp(lerp(a, b, t), lerp(b, c, t), t));
        }
        pen = to;
        break;
      }
      case Verb::Close:
        finish();
        break;
    }
  }
  finish();
  return out;
}

Path Path::stroke(float width, float tolerance) const {
  const float half = width / 2;
  Path band;
  // Which outlines were closed: those get their closing edge stroked as well.
  std::vector<bool> closed;
  for (size_t i = 0; i < verbs_.size(); ++i) {
    if (verbs_[i] == Verb::Move) closed.push_back(false);
    if (verbs_[i] == Verb::Close && !closed.empty()) closed.back() = true;
  }
  const auto outlines = flatten({}, tolerance);
  for (size_t n = 0; n < outlines.size(); ++n) {
    std::vector<Point> line = outlines[n];
    if (n < closed.size() && closed[n]) line.push_back(line.front());
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const Point p = line[i], q = line[i + 1];
      const float len = dist(p, q);
      // Repeated points, as where arcTo joins at the pen's own position, have no direction and
      // would divide by zero.
      if (len < 1e-6f) continue;
      // Offset at right angles to the edge: from (0,0) to (10,0) with half 2 it is (0,2), giving
      // corners with area -40, which positive turns round.
      const float nx = -(q.y - p.y) / len * half, ny = (q.x - p.x) / len * half;
      band.polygon(positive({{p.x + nx, p.y + ny},
                             {q.x + nx, q.y + ny},
                             {q.x - nx, q.y - ny},
                             {p.x - nx, p.y - ny}}));
    }
    // A disc on every point rounds the ends and fills the wedge between neighbouring quads at a
    // bend.
    for (const Point& p : line) band.circle(p, half);
  }
  return band;
}

}  // namespace render::icons
