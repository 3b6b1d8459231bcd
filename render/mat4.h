#pragma once
// 4×4 matrices for the renderer, column-major as GL reads them. World space is the engine's:
// x right, y up, z forward; view space is GL's, looking down -z.
#include <array>

#include "engine/math.h"
#include "engine/transform.h"

namespace render {

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }
  Mat4 operator*(const Mat4& o) const;
  eng::Vec3 transformPoint(eng::Vec3 p) const;  // with the perspective divide
  const float* data() const { return m.data(); }

  // Rotation by basis, then translation; each axis of the basis scaled by scale first.
  static Mat4 place(eng::Vec3 position, const eng::Basis& basis, eng::Vec3 scale = {1, 1, 1});
  // World to GL view space for an eye at position with that rotation.
  static Mat4 view(eng::Vec3 position, const eng::Basis& basis);
  static Mat4 perspective(float fovYDegrees, float aspect, float nearClip, float farClip);
  static Mat4 orthographic(float halfWidth, float halfHeight, float nearClip, float farClip);
  Mat4 inverse() const;
};

}  // namespace render
