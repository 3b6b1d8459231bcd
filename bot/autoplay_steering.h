#pragma once
// The autoplay bot's hand on the look controls: which way a point lies from the eye, how far two
// views are apart, and how far a view may turn towards another in one frame at a limited turn
// rate. Angles in degrees; pitch is positive looking down, as the camera's euler angles have it.
#include "engine/math.h"

namespace bot {

struct ViewAngles {
  float yaw = 0;
  float pitch = 0;
};

// The view that looks along forward (any length).
ViewAngles anglesOf(eng::Vec3 forward);
// The view that looks from eye straight at point.
ViewAngles anglesTowards(eng::Vec3 eye, eng::Vec3 point);
// The angle between the two lines of sight.
float angleBetween(ViewAngles a, ViewAngles b);
// The turn (yaw, pitch) that takes current towards wanted the shortest way round: the whole turn
// when it is at most maxDegrees, else maxDegrees of it in the same direction.
ViewAngles turnTowards(ViewAngles current, ViewAngles wanted, float maxDegrees);

}  // namespace bot
