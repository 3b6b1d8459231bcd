#pragma once
// The seven designed maps, one file each.
#include "scenes/game/environment_layouts.h"

namespace scenes::game::maps {

EnvironmentLayout nightTown();
EnvironmentLayout containerYard();
EnvironmentLayout snowBase();
EnvironmentLayout forestOutpost();
EnvironmentLayout swampVillage();
EnvironmentLayout harbourDocks();
EnvironmentLayout desertCompound();

}  // namespace scenes::game::maps
