/*
 * Paints each icon onto a canvas of its own and copies the pixels into the first page with room,
 * opening a new page when none has. packers and pages_ grow together, so one index serves both.
 * The packers live only during construction; afterwards find just reads the finished places.
 */
#include "render/icons/icon_atlas.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "render/atlas/atlas_packer.h"

namespace render::icons {

namespace {

// Transparent texels between icons, so filtering at any scale never bleeds a neighbour in.
constexpr int kGutter = 2;

}  // namespace

IconAtlas::IconAtlas(const std::vector<IconSpec>& icons, int pageSize) : pageSize_(pageSize) {
  // Tallest first packs the skyline tightest.
  std::vector<const IconSpec*> order;
  for (const IconSpec& icon : icons) order.push_back(&icon);
  std::stable_sort(order.begin(), order.end(),
                   [](const IconSpec* a, const IconSpec* b) { return a->height > b->height; });

  std::vector<std::unique_ptr<atlas::AtlasPacker>> packers;
  for (const IconSpec* icon : order) {
    const int w = icon->width + kGutter, h = icon->height + kGutter;
    // The gutter counts towards the limit: on a 2048 page the longest side that fits is 2046.
    if (w > pageSize || h > pageSize) continue;
    std::optional<atlas::Placement> spot;
    size_t page = 0;
    for (; page < packers.size() && !spot; ++page) spot = packers[page]->place(w, h);
    if (spot) {
      // The loop steps page once more before it sees spot, so step back to the page that took the
      // icon.
      --page;
    } else {
      packers.push_back(std::make_unique<atlas::AtlasPacker>(pageSize, pageSize));
      pages_.emplace_back(static_cast<size_t>(pageSize) * pageSize * 4, 0);
      page = packers.size() - 1;
      spot = packers[page]->place(w, h);
    }

    Canvas canvas(icon->width, icon->height);
    Painter painter(canvas);
    icon->paint(painter);
    const std::vector<uint8_t> pixels = canvas.rgba8();
    std::vector<uint8_t>& target = pages_[page];
    const size_t rowBytes = static_cast<size_t>(icon->width) * 4;
    for (int row = 0; row < icon->height; ++row) {
      // Page rows are longer than icon rows, so each row is copied to its own offset; the gutter
      // stays zero.
      std::memcpy(&target[(static_cast<size_t>(spot->y + row) * pageSize + spot->x) * 4],
                  &pixels[row * rowBytes], rowBytes);
    }
    places_[icon->name] = {static_cast<int>(page), spot->x, spot->y, icon->width, icon->height};
  }
}

const IconPlace* IconAtlas::find(std::string_view name) const {
  auto it = places_.find(name);
  return it == places_.end() ? nullptr : &it->second;
}

}  // namespace render::icons
