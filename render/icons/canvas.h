#pragma once
// A small anti-aliased rasteriser for the icons: fills paths (non-zero winding) with a colour or
// a gradient onto an RGBA picture, premultiplied by alpha so the GPU can filter and blend it
// without dark fringes.
#include <cstdint>
#include <vector>

#include "render/icons/path.h"

namespace render::icons {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// "#RRGGBB" written as 0xRRGGBB, with an opacity.
constexpr Rgba rgb(uint32_t hex, float alpha = 1) {
  return {static_cast<float>((hex >> 16) & 0xFF) / 255, static_cast<float>((hex >> 8) & 0xFF) / 255,
          static_cast<float>(hex & 0xFF) / 255, alpha};
}

// A solid colour, or a gradient between two colours: linear from `from` to `to`, or radial from
// the centre `from` out to the distance of `to`.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Rgba color, color2;
  Point from, to;

  Paint(Rgba c) : color(c) {}  // NOLINT: a colour is a paint
  static Paint linear(Point from, Rgba a, Point to, Rgba b);
  static Paint radial(Point center, Rgba inner, float radius, Rgba outer);
};

enum class Blend { Over, Erase };

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints the path's inside; the transform places both the path and the paint's points.
  void fill(const Path& path, const Paint& paint, const Affine& transform = {},
            Blend blend = Blend::Over);

  // Premultiplied colour of a pixel, each channel 0 to 1.
  Rgba pixel(int x, int y) const;
  // The whole picture, four premultiplied bytes a pixel, rows from the top.
  std::vector<uint8_t> rgba8() const;

 private:
  int width_, height_;
  std::vector<float> pixels_;  // premultiplied r, g, b, a
};

}  // namespace render::icons
