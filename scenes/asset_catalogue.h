#pragma once
// The assets the scenes define themselves: the interface's typeface, the panel pictures drawn as
// shapes, the world's materials and the skies.
#include "engine/assets.h"

namespace scenes {

void registerSceneAssets(eng::AssetRegistry& registry);

}  // namespace scenes
