/*
 * Holds the settings and the background-mute flag as function-local statics shared by the whole
 * program. Both volumes are worked out afresh on each call, so a change takes effect at the
 * caller's next query.
 */
#include "game/sound/audio_settings.h"

#include "engine/engine.h"

namespace sound {

namespace {

bool& muteInBackground() {
  static bool mute = true;
  return mute;
}

bool hushed(const eng::Engine& engine) {
  return muteInBackground() && !engine.input().focused();
}

}  // namespace

AudioSettings& audioSettings() {
  static AudioSettings settings;
  return settings;
}

void setMuteInBackground(bool mute) {
  muteInBackground() = mute;
}

float effectsVolume(const eng::Engine& engine) {
  return hushed(engine) ? 0 : audioSettings().effectsLevel();
}

float musicVolume(const eng::Engine& engine) {
  return hushed(engine) ? 0 : audioSettings().musicLevel();
}

}  // namespace sound
