#pragma once
// The world's sounds. Most play on the audio source of the object they concern, or of its
// nearest parent that has one: a weapon sounds from the player carrying it, an enemy's shot from
// the enemy, a grenade from itself. A sound with no object of its own (a bullet striking a wall)
// plays at its place. Like every effect they follow the player's sound setting and the effects
// volume.
#include <string>

#include "engine/engine.h"

namespace sound {

// Nothing when neither the object nor a parent has a source.
void playOn(const eng::Object& on, const std::string& clip);
// Heard from where, with distance falloff and pan from the listener.
void playAt(eng::Engine& engine, const std::string& clip, eng::Vec3 where);

}  // namespace sound
