#pragma once
// A shot of the player's weapon: a ray from the aiming camera, a little off the aim by the
// weapon's spread, as far as the weapon's range. The level stops it; an enemy part takes it.
#include "engine/math.h"

namespace eng {
class Random;
}

namespace kit {

class Weapon;

// The aim turned by a random angle of at most spreadDegrees.
eng::Vec3 spreadDirection(eng::Vec3 aim, float spreadDegrees, eng::Random& random);

void shoot(const Weapon& weapon, float spreadDegrees);

}  // namespace kit
