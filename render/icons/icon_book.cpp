/*
 * Gathers the four groups of icon specs into one list, in the order interface, weapons, scopes,
 * games, without painting any.
 */
#include "render/icons/icon_book.h"

namespace render::icons {

std::vector<IconSpec> allIcons() {
  std::vector<IconSpec> all;
  for (auto part : {interfaceIcons, weaponPictures, scopeOverlays, gamePictures}) {
    std::vector<IconSpec> icons = part();
    all.insert(all.end(), std::make_move_iterator(icons.begin()),
               std::make_move_iterator(icons.end()));
  }
  return all;
}

}  // namespace render::icons
