#pragma once
// Every picture the interface shows, painted by our own code: each has a name (the sprite name
// scenes use), a size in pixels (large enough for a 1080-line window) and the code that paints it.
#include <functional>
#include <string>
#include <vector>

#include "render/icons/painter.h"

namespace render::icons {

struct IconSpec {
  std::string name;
  int width = 0, height = 0;
  std::function<void(Painter&)> paint;
};

// Balances, controls, stars, locks, markers and the HUD's marks.
std::vector<IconSpec> interfaceIcons();
// Each weapon's silhouette, "weapon_" + its catalogue name.
std::vector<IconSpec> weaponPictures();
// The scope frame and each sniper weapon's reticle, "scope_" + its name.
std::vector<IconSpec> scopeOverlays();
// The spin wheel's prizes, the promotion banners, the login buttons' marks.
std::vector<IconSpec> gamePictures();

std::vector<IconSpec> allIcons();

}  // namespace render::icons
