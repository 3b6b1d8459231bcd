#pragma once
// How the options screen and the prompts write a key, a mouse button or a pad's control: short
// and in capitals ("W", "MOUSE RIGHT", "WHEEL UP"), the pad's face buttons by the letters most
// pads print on them ("A" for South) and its shoulders and triggers as "LB", "RT".
#include <string>

#include "game/controls/bindings.h"

namespace controls {

std::string inputLabel(const Input& input);

// Which device an input belongs to on the options screen: keyboard and mouse, or the gamepad.
bool isPadInput(const Input& input);

}  // namespace controls
