#pragma once
// A shot of the player's weapon: a ray from the aiming camera, a little off the aim by the
// weapon's spread, as far as the weapon's range. The level stops it; an enemy part takes it.
// Enemies near the shooter hear it.
#include "engine/math.h"

namespace eng {
class Random;
}

namespace kit {

class HitPart;
class Weapon;
struct PlayerHit;

// The aim turned by a random angle of at most spreadDegrees.
eng::Vec3 spreadDirection(eng::Vec3 aim, float spreadDegrees, eng::Random& random);

void shoot(const Weapon& weapon, float spreadDegrees);

// What a shot of weapon does to the enemy part it struck at point, fired from origin along
// direction: the hit through the kit's damage path, then, for a kill, the body thrown, or for
// the sniper shot that completes the mission, the kill cam launched at the part.
void strike(const Weapon& weapon, HitPart& part, const PlayerHit& hit, eng::Vec3 origin,
            eng::Vec3 direction, eng::Vec3 point);

}  // namespace kit
