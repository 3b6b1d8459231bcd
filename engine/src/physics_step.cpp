#include "engine/engine.h"
#include "engine/physics_world.h"

namespace eng {

// One fixed step of the physics world. Colliders and contact notifications hook in here.
void Engine::stepPhysics() { physics_->step(Time::kFixedStep); }

}  // namespace eng
