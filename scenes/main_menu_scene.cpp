#include "engine/engine.h"
#include "scenes/scenes.h"

namespace scenes {

void buildMainMenu(eng::Engine&) {}

}  // namespace scenes
