#include "render/icons/icon_atlas.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

#include "render/atlas/atlas_packer.h"

namespace render::icons {

namespace {

// Transparent texels between icons, so filtering at any scale never bleeds a neighbour in.
constexpr int kGutter = 2;

// Painting is most of start-up's work and each icon is its own: a few threads share it.
constexpr unsigned kMostPainters = 8;

struct Job {
  const IconSpec* icon;
  IconPlace place;
};

}  // namespace

IconAtlas::IconAtlas(const std::vector<IconSpec>& icons, int pageSize) : pageSize_(pageSize) {
  // Tallest first packs the skyline tightest.
  std::vector<const IconSpec*> order;
  for (const IconSpec& icon : icons) order.push_back(&icon);
  std::stable_sort(order.begin(), order.end(),
                   [](const IconSpec* a, const IconSpec* b) { return a->height > b->height; });

  std::vector<std::unique_ptr<atlas::AtlasPacker>> packers;
  std::vector<Job> jobs;
  for (const IconSpec* icon : order) {
    const int w = icon->width + kGutter, h = icon->height + kGutter;
    if (w > pageSize || h > pageSize) continue;
    std::optional<atlas::Placement> spot;
    size_t page = 0;
    for (; page < packers.size() && !spot; ++page) spot = packers[page]->place(w, h);
    if (spot) {
      --page;
    } else {
      packers.push_back(std::make_unique<atlas::AtlasPacker>(pageSize, pageSize));
      pages_.emplace_back(static_cast<size_t>(pageSize) * pageSize * 4, 0);
      page = packers.size() - 1;
      spot = packers[page]->place(w, h);
    }

    const IconPlace place{static_cast<int>(page), spot->x, spot->y, icon->width, icon->height};
    places_[icon->name] = place;
    jobs.push_back({icon, place});
  }

  // Each icon lands on its own texels, so the painters share nothing but the next job's number.
  std::atomic<size_t> next{0};
  auto paint = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const Job& job = jobs[i];
      Canvas canvas(job.place.width, job.place.height);
      Painter painter(canvas);
      job.icon->paint(painter);
      const std::vector<uint8_t> pixels = canvas.rgba8();
      std::vector<uint8_t>& target = pages_[job.place.page];
      const size_t rowBytes = static_cast<size_t>(job.place.width) * 4;
      for (int row = 0; row < job.place.height; ++row) {
        std::memcpy(&target[(static_cast<size_t>(job.place.y + row) * pageSize + job.place.x) * 4],
                    &pixels[row * rowBytes], rowBytes);
      }
    }
  };
  const unsigned helpers = std::min<unsigned>(
      {std::thread::hardware_concurrency(), kMostPainters, static_cast<unsigned>(jobs.size())});
  std::vector<std::thread> painters;
  for (unsigned i = 1; i < helpers; ++i) painters.emplace_back(paint);
  paint();
  for (std::thread& painter : painters) painter.join();
}

const IconPlace* IconAtlas::find(std::string_view name) const {
  auto it = places_.find(name);
  return it == places_.end() ? nullptr : &it->second;
}

}  // namespace render::icons
