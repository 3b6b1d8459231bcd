/*
 * Goes through allIcons and defines a sprite for each under its own name, giving the painter's
 * name and the size as text, such as "576x256".
 */
#include "render/icons/icon_assets.h"

#include <string>

#include "render/icons/icon_book.h"

namespace render::icons {

void registerIcons(eng::AssetRegistry& registry) {
  for (const IconSpec& icon : allIcons())
    registry.define(eng::AssetKind::Sprite, icon.name,
                    eng::AssetSource::generated(kIconPainter, std::to_string(icon.width) + "x" +
                                                                  std::to_string(icon.height)));
}

}  // namespace render::icons
