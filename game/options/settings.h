#pragma once
// Everything a player sets on the options screen, kept apart from the profile: controls, display,
// audio and gameplay, with the defaults a fresh install plays with.
#include <string>

#include "game/common/display_language.h"
#include "game/controls/bindings.h"
#include "game/controls/touch_layout.h"
#include "game/sound/audio_settings.h"

namespace options {

struct ControlSettings {
  controls::BindingTable bindings = controls::BindingTable::defaults();
  controls::LookSettings look;
  bool zoomToggles = false;  // a press zooms in and the next out, rather than holding
  bool padAimSlowdown = true;
  controls::TouchSettings touch;
  bool operator==(const ControlSettings&) const = default;
};

struct DisplaySettings {
  enum class Mode { Windowed, Borderless, Fullscreen };
  Mode mode = Mode::Windowed;
  int width = 1280, height = 720;
  bool vsync = true;
  int frameRateCap = 0;    // 30, 60, 120 or 144; 0 for none
  float fieldOfView = 75;  // degrees, 60 to 110
  int shadowQuality = 2;   // 0 off, 1 low, 2 high
  int msaaSamples = 4;     // 0, 2, 4 or 8
  float uiScale = 1;
  bool operator==(const DisplaySettings&) const = default;
};

struct AudioOptions {
  sound::AudioSettings volumes;
  bool muteInBackground = true;
  bool operator==(const AudioOptions& o) const {
    return volumes.master == o.volumes.master && volumes.effects == o.volumes.effects &&
           volumes.music == o.volumes.music && muteInBackground == o.muteInBackground;
  }
};

// How hard the enemies fight: their aim, how quickly they answer and how hard they hit. The
// missions' rules (kill target, rewards, stars, prices) are the same at every difficulty.
enum class Difficulty { Easy, Normal, Hard };

struct GameplaySettings {
  std::string crosshairColour = "#FFFFFFFF";
  float crosshairSize = 1;  // times the authored size
  bool damageArcs = true;
  float cameraShake = 1;  // 0 for none
  Difficulty difficulty = Difficulty::Normal;
  // The language every text is shown in; a settings file without one takes the system's.
  game::Language language = game::Language::English;
  bool showFps = false;  // the frame-rate counter in the corner
  bool operator==(const GameplaySettings&) const = default;
};

struct Settings {
  ControlSettings controls;
  DisplaySettings display;
  AudioOptions audio;
  GameplaySettings gameplay;
  bool operator==(const Settings&) const = default;
};

}  // namespace options
