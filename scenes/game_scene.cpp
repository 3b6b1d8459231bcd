#include "engine/engine.h"
#include "scenes/scenes.h"

namespace scenes {

void buildGame(eng::Engine&) {}

}  // namespace scenes
