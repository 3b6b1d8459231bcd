/*
 * Gathers the map layouts into one list, built on the first call and shared afterwards.
 */
#include "scenes/game/environment_layouts.h"

#include "scenes/game/maps/maps.h"

namespace scenes::game {

const std::vector<EnvironmentLayout>& environmentLayouts() {
  // Reordering these changes which map an index picks.
  static const std::vector<EnvironmentLayout> layouts = {
      maps::nightTown(),    maps::containerYard(), maps::snowBase(),       maps::forestOutpost(),
      maps::swampVillage(), maps::harbourDocks(),  maps::desertCompound(),
  };
  return layouts;
}

}  // namespace scenes::game
