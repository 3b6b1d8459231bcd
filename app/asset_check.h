#pragma once
// The game's asset registry and the check that every name a scene uses is defined in it.
#include <iosfwd>

#include "engine/assets.h"

namespace app {

// The icon painter's sprites, the synthesiser's sounds, and what the scenes define themselves.
eng::AssetRegistry gameAssets();

// Builds every scene (the mission scene once per level) and writes one line for each name a
// scene uses that the registry lacks, with where it is first used, then a summary line.
// Returns 0 when there is none, 1 otherwise.
int checkAssets(const eng::AssetRegistry& registry, std::ostream& out);

}  // namespace app
