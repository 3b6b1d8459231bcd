#pragma once
// The synthesised clips as entries of the asset registry: each clip name, made by the synthesiser
// as an effect or a music loop.
#include "engine/assets.h"

namespace sound {

inline constexpr const char* kSynthesiser = "synthesiser";

void registerClips(eng::AssetRegistry& registry);

}  // namespace sound
