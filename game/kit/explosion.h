#pragma once
// A grenade's blast: every enemy within its radius that the level does not shield takes damage
// falling off with distance, once per enemy, and a body it kills is thrown away from the centre.
// Blasts never earn head shots. Enemies within earshot hear it. An enemy's grenade also hurts
// the player in reach, through the player's usual hit.
#include "engine/math.h"

namespace eng {
class Engine;
}

namespace kit {

struct Blast {
  float radius = 8;          // scene units; nothing at or beyond it
  float damage = 400;        // at the centre
  float force = 40;          // push on a body at the centre
  bool hurtsPlayer = false;  // an enemy's grenade: the player in reach takes the same falloff
};

// Damage at distance from the centre.
float blastDamageAt(const Blast& blast, float distance);

// Returns how many enemies the blast killed.
int explode(eng::Engine& engine, eng::Vec3 centre, const Blast& blast);

}  // namespace kit
