/*
 * Wraps one stb_rect_pack target for the page. The constructor and reset() both start it empty,
 * and place() then feeds it single rectangles, so earlier placements shape where later ones fit.
 */
#include "render/atlas/atlas_packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <vector>

namespace render::atlas {

struct AtlasPacker::Context {
  stbrp_context context;
  std::vector<stbrp_node> nodes;
};

AtlasPacker::AtlasPacker(int width, int height)
    : width_(width), height_(height), context_(std::make_unique<Context>()) {
  reset();
}

AtlasPacker::~AtlasPacker() = default;

void AtlasPacker::reset() {
  // stb keeps a pointer to these nodes, so they live beside the context; one node per pixel of
  // width lets it pack without rounding widths up.
  context_->nodes.assign(static_cast<size_t>(width_), {});
  stbrp_init_target(&context_->context, width_, height_, context_->nodes.data(),
                    static_cast<int>(context_->nodes.size()));
}

std::optional<Placement> AtlasPacker::place(int width, int height) {
  // An empty rectangle succeeds at (0, 0) and takes no room.
  if (width <= 0 || height <= 0) return Placement{};
  stbrp_rect rect{};
  rect.w = width;
  rect.h = height;
  if (!stbrp_pack_rects(&context_->context, &rect, 1) || !rect.was_packed) return std::nullopt;
  return Placement{rect.x, rect.y};
}

}  // namespace render::atlas
