#include "engine/engine.h"
#include "game/shell/preloader.h"
#include "scenes/scenes.h"

namespace scenes {

// The application's first scene: the preloader alone, which moves on to the main menu.
void buildBoot(eng::Engine& engine) {
  engine.createObject("Preloader").add<shell::Preloader>();
}

}  // namespace scenes
