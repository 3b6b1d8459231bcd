#pragma once
// An enemy's death throw: its body stops being carried by its legs and flies off the point that
// was struck, toppling as it lands.
#include "engine/math.h"

namespace eng {
class Rigidbody;
}

namespace kit {

class Enemy;

// Kills the enemy if it still lives (nothing is counted: this is not damage), frees its body and
// pushes struck (the enemy's own body when null) with force along direction at point.
void ragdollDeath(Enemy& enemy, eng::Rigidbody* struck, float force, eng::Vec3 direction,
                  eng::Vec3 point);

}  // namespace kit
