#pragma once
// Builds an environment's boxes as level geometry: static colliders on the level layer (open water
// on its own), below one root object per environment, authored inactive for level setup to
// switch on.
#include "engine/engine.h"
#include "game/kit/layers.h"
#include "scenes/game/environment_layouts.h"

namespace scenes::game {

// The box a block collides with. Open water is drawn as its thin surface, but collides as a wall
// on it taller than anyone jumps, on the water layer, that stops only the player and the soldiers
// on their feet (shots, sight, grenades and falling bodies pass over) and that the walkable
// ground leaves out: no one walks on the water. A reed bed stops the same walkers and nothing
// else: a shot or a look between its stalks is not stopped by the box they stand in.
struct BlockCollider {
  eng::Vec3 centre, size;           // world
  int layer = kit::layers::kLevel;  // kWater and kFoliage meet walkers alone
};
BlockCollider colliderOf(const EnvironmentLayout& layout, const Block& block);

eng::Object& buildEnvironment(eng::Engine& engine, const EnvironmentLayout& layout);

}  // namespace scenes::game
