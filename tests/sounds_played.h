#pragma once
// The one-shots an engine on the headless audio output played since the previous look.
#include <string>
#include <vector>

#include "engine/engine.h"

inline std::vector<std::string> soundsPlayed(eng::Engine& engine) {
  return dynamic_cast<eng::RecordingAudio&>(engine.audio()).takeNew();
}
