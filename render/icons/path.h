#pragma once
// Vector outlines for the icons we draw ourselves: straight lines, quadratic and cubic curves,
// arcs and ready-made shapes, in any units; a transform places them on the pixels.
#include <vector>

namespace render::icons {

struct Point {
  float x = 0, y = 0;
};

// x' = a x + c y + e, y' = b x + d y + f
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotate(float degrees);
  // This transform applied after inner.
  Affine operator*(const Affine& inner) const;
  Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
};

class Path {
 public:
  Path& moveTo(Point p);
  Path& lineTo(Point p);
  Path& quadTo(Point control, Point to);
  Path& cubicTo(Point c1, Point c2, Point to);
  // Along a circle from one angle to another (degrees, 0 along +x, growing towards +y); a line
  // joins the current point to the arc's start, or it starts a new outline.
  Path& arcTo(Point center, float radius, float fromDegrees, float toDegrees);
  Path& close();

  // Whole outlines. `hole` runs them the other way round, so that over a shape in the same path
  // they cut it out.
  Path& rect(float x, float y, float w, float h, bool hole = false);
  Path& roundedRect(float x, float y, float w, float h, float radius, bool hole = false);
  Path& circle(Point center, float radius, bool hole = false);
  Path& ellipse(Point center, float rx, float ry, bool hole = false);
  Path& polygon(const std::vector<Point>& points);
  // A star of n points between the two radii, its first point straight up (-y).
  Path& star(Point center, int points, float outer, float inner);

  // The outlines as closed polygons after the transform, curves flattened to within tolerance.
  std::vector<std::vector<Point>> flatten(const Affine& transform, float tolerance) const;

  // A band of the given width along every outline (open ones not closed), with round joins and
  // ends: lines drawn with a pen.
  Path stroke(float width, float tolerance = 0.05f) const;

 private:
  enum class Verb { Move, Line, Quad, Cubic, Close };
  std::vector<Verb> verbs_;
  std::vector<Point> points_;
  Point last_{};
  bool open_ = false;
};

}  // namespace render::icons
