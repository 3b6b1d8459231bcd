#pragma once
// How the player's shadow and multisampling settings drive the renderer: shadows off skip the
// sun's shadow pass, low and high pick the shadow map's size; multisampling is the samples a
// pixel of the renderer's own frame, so both take effect from the next frame drawn.
#include "game/options/settings.h"
#include "render/scene_renderer.h"

namespace app::desktop {

constexpr int kLowShadowMapSize = 1024;
constexpr int kHighShadowMapSize = 1536;

void applyDisplayQuality(const options::DisplaySettings& display,
                         render::RendererOptions& renderer);

}  // namespace app::desktop
