#pragma once
// The assets the scenes define themselves: the interface's typeface, the world's materials and
// the skies. (The panel shapes are the interface renderer's, with its icons.)
#include "engine/assets.h"

namespace scenes {

void registerSceneAssets(eng::AssetRegistry& registry);

}  // namespace scenes
