/*
 * Turns the player's display settings into renderer options: a sample count below 1 becomes 1, and
 * quality 0 turns shadows off but still sets the low map size.
 */
#include "app/desktop/display_quality.h"

#include <algorithm>

namespace app::desktop {

void applyDisplayQuality(const options::DisplaySettings& display,
                         render::RendererOptions& renderer) {
  renderer.shadows = display.shadowQuality > 0;
  renderer.shadowMapSize = display.shadowQuality >= 2 ? kHighShadowMapSize : kLowShadowMapSize;
  renderer.samples = std::max(1, display.msaaSamples);
}

}  // namespace app::desktop
