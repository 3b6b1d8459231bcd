#include "game/sound/audio_settings.h"

namespace sound {

AudioSettings& audioSettings() {
  static AudioSettings settings;
  return settings;
}

}  // namespace sound
