#pragma once
// How loud a sound in the world is in each ear: quieter with distance from the listener, and
// panned towards the side it comes from.
#include "engine/audio_output.h"
#include "engine/math.h"

namespace eng {

// Full level within `near`, falling off as near / distance beyond it and fading to silence at
// `far`, so a fight across the map is faint but never cut off abruptly.
struct Falloff {
  float near = 3;
  float far = 120;
};

struct StereoGain {
  float left = 1, right = 1;
};

float distanceGain(float distance, const Falloff& falloff = {});
// Left and right gains for a source at `source`: the distance gain spread by a pan law that keeps
// full level at the centre and leaves the far ear a little of a sound hard to one side.
StereoGain positionalGain(const Listener& listener, Vec3 source, const Falloff& falloff = {});

}  // namespace eng
