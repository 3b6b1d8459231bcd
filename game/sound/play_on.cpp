/*
 * Climbs from the object through its parents and returns at the first audio source, so a call
 * plays the clip at most once.
 */
#include "game/sound/play_on.h"

#include "engine/audio.h"
#include "game/shell/sound_effects.h"

namespace sound {

void playOn(const eng::Object& on, const std::string& clip) {
  for (const eng::Object* o = &on; o; o = o->parent())
    if (eng::AudioSource* source = o->get<eng::AudioSource>())
      return shell::playOneShot(*source, clip);
}

}  // namespace sound
