#pragma once
// The weapons as the player holds them: each of the ten built from parts (receiver, barrel,
// handguard, stock, grip, magazine, sights or a scope) so that its silhouette tells it apart, in
// dark metal with wood, tan or gold where a weapon has them; and the grenade. The parts sit on
// the view-model layer, which only the weapon camera draws. Each gun has a "Muzzle" child at the
// end of its barrel, where its flash shows.
#include <string_view>

#include "engine/engine.h"

namespace scenes::game {

// Builds the model of the weapon named name under weapon; false for a name with no model.
bool buildWeaponModel(eng::Engine& engine, eng::Object& weapon, std::string_view name);
void buildGrenadeModel(eng::Engine& engine, eng::Object& grenade);

}  // namespace scenes::game
