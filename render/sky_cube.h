#pragma once
// The sky's slowly changing light cached in a cube map, so a frame looks it up instead of
// working out gradients, clouds and fog for every pixel of sky. It is drawn whole when the look
// changes (a new level, new light or fog) and otherwise one face at a time every few frames,
// which keeps the clouds drifting at a small, steady cost. Needs a current GL context.
#include <functional>

#include "engine/math.h"
#include "render/gl/objects.h"

namespace render {

// What the cached sky depends on, in linear light.
struct SkyLook {
  int kind = -1;
  eng::Vec3 sunDirection;  // towards the sun
  eng::Vec3 sunColor, ambientSky, fogColor;
  float fogDensity = 0;
  bool operator==(const SkyLook&) const = default;
};

class SkyCube {
 public:
  static constexpr int kFaceSize = 256;
  static constexpr int kFramesPerFace = 4;

  // Makes the cube map for look, if it differs from the one held; true when every face must be
  // drawn anew.
  bool prepare(const SkyLook& look);
  // Counts a frame; true on the frames that redraw a face of an unchanged sky.
  bool faceDue();
  // Renders into every face (whole) or the next one in turn: face(m) is called with the face
  // bound as the target and m, a column-major 3×3 matrix, taking the face's screen position
  // (x, y, 1) to its world direction. Leaves the face's framebuffer bound.
  void draw(bool whole, const std::function<void(const float*)>& face);

  bool ready() const { return bool(texture_); }
  unsigned texture() const { return texture_.id(); }
  const SkyLook& look() const { return look_; }
  // The cube map holds the light divided by this: 1 in half floats, more in the 10-bit format
  // kept for contexts that cannot draw into half floats.
  float range() const { return range_; }

 private:
  void create();

  gl::Texture texture_;
  gl::Framebuffer framebuffer_;
  SkyLook look_;
  float range_ = 1;
  int frames_ = 0;
  int nextFace_ = 0;
};

}  // namespace render
