#pragma once
// Builds an environment's boxes as level geometry: static colliders on the level layer, below one
// root object per environment, authored inactive for level setup to switch on.
#include "engine/engine.h"
#include "scenes/game/environment_layouts.h"

namespace scenes::game {

eng::Object& buildEnvironment(eng::Engine& engine, const EnvironmentLayout& layout);

}  // namespace scenes::game
