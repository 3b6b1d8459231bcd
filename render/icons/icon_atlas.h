#pragma once
// The painted icons packed onto atlas pages at start-up (four premultiplied bytes a pixel), for
// the renderer to upload once and look up by name.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "render/icons/icon_book.h"

namespace render::icons {

struct IconPlace {
  int page = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

class IconAtlas {
 public:
  static constexpr int kPageSize = 2048;

  // Paints every icon and packs it; an icon larger than a page is left out.
  explicit IconAtlas(const std::vector<IconSpec>& icons, int pageSize = kPageSize);

  const IconPlace* find(std::string_view name) const;
  int pageSize() const { return pageSize_; }
  const std::vector<std::vector<uint8_t>>& pages() const { return pages_; }
  size_t size() const { return places_.size(); }

 private:
  int pageSize_;
  std::vector<std::vector<uint8_t>> pages_;
  std::map<std::string, IconPlace, std::less<>> places_;
};

}  // namespace render::icons
