#pragma once
// The unit primitives every mesh is drawn from, one metre across and centred on the origin:
// box, sphere, cylinder (along y) and plane (flat, facing up). Capsules are drawn as a cylinder
// with a sphere at each end.
#include <cstdint>
#include <vector>

#include "engine/render.h"

namespace render {

struct ShapeVertex {
  float position[3];
  float normal[3];
};

struct ShapeMesh {
  std::vector<ShapeVertex> vertices;
  std::vector<uint16_t> indices;  // triangles, counter-clockwise seen from outside
};

ShapeMesh unitShape(eng::MeshRenderer::Shape shape);

}  // namespace render
