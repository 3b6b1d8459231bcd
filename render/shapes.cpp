/*
 * Builds the vertex and index lists of the unit primitives. unitShape picks a builder, which fills
 * an empty ShapeMesh and returns it by value, so nothing is shared between calls. Flat sides go
 * through quad, which works out its own winding; the sphere, the cylinder and the bevelled box's
 * caps write their indices directly and have to keep the outward winding themselves.
 */
#include "render/shapes.h"

#include <cmath>

namespace render {

namespace {

using Shape = eng::MeshRenderer::Shape;
constexpr float kPi = 3.14159265f;

// Appends a face spanning centre ± u ± v, so u and v are half-extents. The normal is stored as
// given, without being normalised.
void quad(ShapeMesh& mesh, eng::Vec3 centre, eng::Vec3 u, eng::Vec3 v, eng::Vec3 normal) {
  auto base = static_cast<uint16_t>(mesh.vertices.size());
  for (auto [a, b] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
    eng::Vec3 p = centre + u * a + v * b;
    mesh.vertices.push_back({{p.x, p.y, p.z}, {normal.x, normal.y, normal.z}});
  }
  // Wound so that the face looks outwards along normal, whichever axes u and v are.
  bool flip = u.cross(v).dot(normal) < 0;
  uint16_t order[6] = {0, 1, 2, 0, 2, 3};
  // Swaps the last two corners of each triangle, giving 0,2,1 and 0,3,2. The box's -x side needs
  // it: there u × v points along +x, against the normal.
  if (flip) order[1] = 2, order[2] = 1, order[4] = 3, order[5] = 2;
  for (uint16_t i : order) mesh.indices.push_back(static_cast<uint16_t>(base + i));
}

ShapeMesh box() {
  ShapeMesh mesh;
  const eng::Vec3 axes[3] = {{0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.5f}};
  for (int a = 0; a < 3; ++a)
    for (float side : {-1.f, 1.f}) {
      eng::Vec3 n = axes[a] * (2 * side);
      quad(mesh, axes[a] * side, axes[(a + 1) % 3], axes[(a + 2) % 3], n);
    }
  return mesh;
}

ShapeMesh plane() {
  ShapeMesh mesh;
  quad(mesh, {}, {0.5f, 0, 0}, {0, 0, 0.5f}, {0, 1, 0});
  return mesh;
}

ShapeMesh sphere() {
  constexpr int kRings = 10, kSegments = 16;
  ShapeMesh mesh;
  // Both loops include their end value, giving 11 rows of 17 vertices. The last column repeats the
  // first to close the seam, and a pole row collapses to a point, so one triangle of each quad
  // touching it has practically no area.
  for (int r = 0; r <= kRings; ++r) {
    float polar = kPi * r / kRings;
    for (int s = 0; s <= kSegments; ++s) {
      float around = 2 * kPi * s / kSegments;
      eng::Vec3 n{std::sin(polar) * std::cos(around), std::cos(polar),
                  std::sin(polar) * std::sin(around)};
      mesh.vertices.push_back({{n.x * 0.5f, n.y * 0.5f, n.z * 0.5f}, {n.x, n.y, n.z}});
    }
  }
  for (int r = 0; r < kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      auto i = static_cast<uint16_t>(r * (kSegments + 1) + s);
      auto below = static_cast<uint16_t>(i + kSegments + 1);
      for (uint16_t k : {i, static_cast<uint16_t>(i + 1), below, static_cast<uint16_t>(i + 1),
                         static_cast<uint16_t>(below + 1), below})
        mesh.indices.push_back(k);
    }
  return mesh;
}

ShapeMesh cylinder() {
  constexpr int kSegments = 16;
  ShapeMesh mesh;
  // The side: two rings with outward normals.
  for (int s = 0; s <= kSegments; ++s) {
    float around = 2 * kPi * s / kSegments;
    float x = std::cos(around), z = std::sin(around);
    mesh.vertices.push_back({{x * 0.5f, -0.5f, z * 0.5f}, {x, 0, z}});
    mesh.vertices.push_back({{x * 0.5f, 0.5f, z * 0.5f}, {x, 0, z}});
  }
  for (int s = 0; s < kSegments; ++s) {
    auto i = static_cast<uint16_t>(2 * s);
    for (int k : {0, 1, 2, 1, 3, 2}) mesh.indices.push_back(static_cast<uint16_t>(i + k));
  }
  // The caps: a fan around a centre point each.
  for (float y : {-0.5f, 0.5f}) {
    auto centre = static_cast<uint16_t>(mesh.vertices.size());
    // The rim is pushed again instead of sharing the side's vertices, because its normals point
    // along y here; y * 2 turns ±0.5 into ±1.
    mesh.vertices.push_back({{0, y, 0}, {0, y * 2, 0}});
    for (int s = 0; s <= kSegments; ++s) {
      float around = 2 * kPi * s / kSegments;
      mesh.vertices.push_back(
          {{std::cos(around) * 0.5f, y, std::sin(around) * 0.5f}, {0, y * 2, 0}});
    }
    for (int s = 0; s < kSegments; ++s) {
      auto a = static_cast<uint16_t>(centre + 1 + s), b = static_cast<uint16_t>(a + 1);
      // The angle runs from +x towards +z, clockwise seen from above, so the top cap takes b
      // before a.
      if (y > 0) {
        for (uint16_t k : {centre, b, a}) mesh.indices.push_back(k);
      } else {
        for (uint16_t k : {centre, a, b}) mesh.indices.push_back(k);
      }
    }
  }
  return mesh;
}

// Eight sides round the z axis, the corners cut a fifth of the way in, and a flat cap at each
// end: the cut faces catch a highlight of their own.
ShapeMesh bevelledBox() {
  constexpr float kCut = 0.2f;
  const eng::Vec2 ring[8] = {{0.5f - kCut, 0.5f},   {-0.5f + kCut, 0.5f},  {-0.5f, 0.5f - kCut},
                             {-0.5f, -0.5f + kCut}, {-0.5f + kCut, -0.5f}, {0.5f - kCut, -0.5f},
                             {0.5f, -0.5f + kCut},  {0.5f, 0.5f - kCut}};
  ShapeMesh mesh;
  for (int i = 0; i < 8; ++i) {
    const eng::Vec2 a = ring[i], b = ring[(i + 1) % 8];
    const eng::Vec3 mid{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    // Half the edge, so mid ± along lands on both corners. With the ring anticlockwise, along × +z
    // points outwards: the first edge gives (-0.3, 0, 0) × (0, 0, 1) = (0, 0.3, 0), normalised to
    // +y.
    const eng::Vec3 along{(b.x - a.x) / 2, (b.y - a.y) / 2, 0};
    quad(mesh, mid, along, {0, 0, 0.5f}, along.cross({0, 0, 1}).normalized());
  }
  for (float z : {-0.5f, 0.5f}) {
    auto base = static_cast<uint16_t>(mesh.vertices.size());
    for (const eng::Vec2& p : ring) mesh.vertices.push_back({{p.x, p.y, z}, {0, 0, z * 2}});
    for (uint16_t i = 1; i + 1 < 8; ++i) {
      // Counter-clockwise seen from outside: the ring runs anticlockwise seen from +z.
      if (z > 0)
        for (uint16_t k : {uint16_t(0), i, uint16_t(i + 1)})
          mesh.indices.push_back(uint16_t(base + k));
      else
        for (uint16_t k : {uint16_t(0), uint16_t(i + 1), i})
          mesh.indices.push_back(uint16_t(base + k));
    }
  }
  return mesh;
}

}  // namespace

ShapeMesh unitShape(Shape shape) {
  switch (shape) {
    case Shape::Box:
      return box();
    case Shape::Sphere:
    // A capsule gets only its end piece here; the cylinder between the ends is a separate request.
    case Shape::Capsule:
      return sphere();
    case Shape::Cylinder:
      return cylinder();
    case Shape::Plane:
      return plane();
    case Shape::BevelledBox:
      return bevelledBox();
  }
  return box();
}

}  // namespace render
