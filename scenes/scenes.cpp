/*
 * Binds each scene name to the function that builds it.
 */
#include "scenes/scenes.h"

namespace scenes {

void registerAll(eng::SceneManager& scenes) {
  scenes.add(kBoot, buildBoot);
  scenes.add(kMainMenu, buildMainMenu);
  scenes.add(kGame, buildGame);
}

}  // namespace scenes
