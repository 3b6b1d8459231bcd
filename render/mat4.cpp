/*
 * Builds, combines and inverts the matrices that carry a point from a model's own space to the
 * world, to the eye and on to GL clip space. Points are columns on the right, so a chain reads
 * from right to left: projection * view * place. Most builders start from the identity and write
 * only the entries that differ. Each operation returns a new matrix and leaves its operands alone.
 */
#include "render/mat4.h"

#include <cmath>

namespace render {

// The product applies o first and then this matrix; swapping the operands changes the result.
Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, c);
      r.at(row, c) = sum;
    }
  return r;
}

eng::Vec3 Mat4::transformPoint(eng::Vec3 p) const {
  float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
  float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
  float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
  float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  // After place, view or orthographic w is 1 and the division changes nothing. After perspective w
  // is -z, so a point level with the eye has w = 0 and comes back undivided.
  return w != 0 ? eng::Vec3{x / w, y / w, z / w} : eng::Vec3{x, y, z};
}

Mat4 Mat4::place(eng::Vec3 position, const eng::Basis& basis, eng::Vec3 scale) {
  Mat4 r;
  // The scaled axes become the columns, so scaling happens along the object's own axes before it
  // is turned. With an unrotated basis, scale 2 and position {5, 0, 0}, the point {1, 0, 0} lands
  // on {7, 0, 0}.
  const eng::Vec3 axes[3] = {basis.right * scale.x, basis.up * scale.y, basis.forward * scale.z};
  for (int c = 0; c < 3; ++c) {
    r.at(0, c) = axes[c].x;
    r.at(1, c) = axes[c].y;
    r.at(2, c) = axes[c].z;
  }
  r.at(0, 3) = position.x;
  r.at(1, 3) = position.y;
  r.at(2, 3) = position.z;
  return r;
}

// Undoes an eye's rotation and position by using the axes as rows, which is a true inverse only
// while the basis is of unit length and at right angles. For an unrotated eye at {0, 0, -10}, the
// world's origin comes out at z = -10, ten units in front.
Mat4 Mat4::view(eng::Vec3 position, const eng::Basis& basis) {
  // Rows: right, up, and back (GL looks down -z).
  const eng::Vec3 rows[3] = {basis.right, basis.up, -basis.forward};
  Mat4 r;
  for (int row = 0; row < 3; ++row) {
    r.at(row, 0) = rows[row].x;
    r.at(row, 1) = rows[row].y;
    r.at(row, 2) = rows[row].z;
    r.at(row, 3) = -rows[row].dot(position);
  }
  return r;
}

// Maps depth -nearClip to -1 and -farClip to 1 after the divide. With planes at 1 and 3 the depth
// row is -2, -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3. nearClip must be above 0 and differ
// from farClip, and aspect must not be 0.
Mat4 Mat4::perspective(float fovYDegrees, float aspect, float nearClip, float farClip) {
  float f = 1.0f / std::tan(fovYDegrees * eng::kDegToRad / 2);
  Mat4 r;
  // A new Mat4 is the identity, and the 1 left in its last corner would be added to w.
  r.m.fill(0);
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  r.at(2, 2) = (farClip + nearClip) / (nearClip - farClip);
  r.at(2, 3) = 2 * farClip * nearClip / (nearClip - farClip);
  r.at(3, 2) = -1;
  return r;
}

// Keeps the identity's bottom row, so w stays 1 and size does not change with distance. Planes at
// 1 and 3 give -z - 2, again -1 at the near plane and 1 at the far one.
Mat4 Mat4::orthographic(float halfWidth, float halfHeight, float nearClip, float farClip) {
  Mat4 r;
  r.at(0, 0) = 1 / halfWidth;
  r.at(1, 1) = 1 / halfHeight;
  r.at(2, 2) = -2 / (farClip - nearClip);
  r.at(2, 3) = -(farClip + nearClip) / (farClip - nearClip);
  return r;
}

Mat4 Mat4::inverse() const {
  // Cofactor expansion; the renderer inverts one view-projection per camera a frame.
  const auto& a = m;
  Mat4 r;
  auto& inv = r.m;
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
           a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
           a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
           a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
           a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
            a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] +
           a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
           a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
            a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
            a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
           a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] +
           a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] -
            a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] +
            a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Reuses the cofactors just computed for the first column, so it has to come before they are
  // divided.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // A matrix that flattens space, such as place with a scale of 0 on one axis, has no inverse. The
  // caller gets the identity and no other sign of it. Only an exact 0 is caught.
  if (det == 0) return Mat4{};
  for (float& v : inv) v /= det;
  return r;
}

}  // namespace render
