/*
 * Turns note numbers into hertz, doubling every twelve notes: 81 gives 880.
 */
#include "game/sound/synth_layers.h"

#include <cmath>

namespace sound {

float noteHz(int midiNote) {
  return 440.0f * std::pow(2.0f, float(midiNote - 69) / 12.0f);
}

}  // namespace sound
