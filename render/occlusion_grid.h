#pragma once
// A coarse picture of what a camera sees of the level's boxes, to tell which static meshes stand
// wholly behind nearer boxes. The software renderer shades every fragment it rasterises, hidden
// by the depth test or not, so a house behind the wall the player faces costs as much as one in
// plain sight unless it is left out of the draw.
#include <vector>

#include "render/mat4.h"

namespace render {

class OcclusionGrid {
 public:
  static constexpr int kColumns = 64, kRows = 36;

  // Empty, for a camera with that view and projection.
  void reset(const Mat4& viewProjection);
  // A unit box placed by model blocks the cells its faces wholly cover, up to their far depth.
  void addBox(const Mat4& model);
  // Whether the unit shape placed by model lies wholly behind what was added: every cell its
  // screen rectangle touches is covered nearer than its nearest point. Never for a shape that
  // reaches the camera's near plane.
  bool hidden(const Mat4& model) const;
  // Whether a cell (column from the left, row from the bottom) is wholly covered by a box.
  bool covered(int column, int row) const {
    return nearest_[size_t(row * kColumns + column)] < kOpen;
  }

 private:
  static constexpr float kOpen = 2;  // farther than any depth the camera draws

  struct Corner {
    float x, y, depth;  // screen, -1 to 1, and depth after projection
  };
  void coverFace(const Corner* corners, int count, float depth);

  Mat4 viewProjection_;
  std::vector<float> nearest_;  // per cell: the nearest depth it is wholly covered to
};

}  // namespace render
