#pragma once
// The world's sounds play on the audio source of the object they concern, or of its nearest parent
// that has one: a weapon sounds from the player carrying it, an enemy's shot from the enemy, a
// grenade from itself. Like every effect they follow the player's sound setting.
#include <string>

#include "engine/object.h"

namespace sound {

// Nothing when neither the object nor a parent has a source.
void playOn(const eng::Object& on, const std::string& clip);

}  // namespace sound
