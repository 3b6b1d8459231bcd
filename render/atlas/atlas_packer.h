#pragma once
// Places rectangles one at a time on a fixed-size atlas page (stb_rect_pack's skyline packer), for
// the glyph atlas filled on demand and the icon atlas filled at start-up.
#include <memory>
#include <optional>

namespace render::atlas {

struct Placement {
  int x = 0, y = 0;
};

class AtlasPacker {
 public:
  AtlasPacker(int width, int height);
  ~AtlasPacker();
  AtlasPacker(const AtlasPacker&) = delete;
  AtlasPacker& operator=(const AtlasPacker&) = delete;

  // Where a width x height rectangle goes; none when the page has no room left for it.
  std::optional<Placement> place(int width, int height);
  // Empties the page.
  void reset();

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Context;
  int width_, height_;
  std::unique_ptr<Context> context_;
};

}  // namespace render::atlas
