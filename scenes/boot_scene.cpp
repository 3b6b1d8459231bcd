#include "engine/engine.h"
#include "scenes/scenes.h"

namespace scenes {

void buildBoot(eng::Engine&) {}

}  // namespace scenes
