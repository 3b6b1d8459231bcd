/*
 * Plays a named clip either from the nearest audio source at or above an object or at a world
 * position, where a sound preference of 0 marks the request muted instead of dropping it.
 */
#include "game/sound/world_sounds.h"

#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"
#include "game/sound/audio_settings.h"

namespace sound {

void playOn(const eng::Object& on, const std::string& clip) {
  for (const eng::Object* o = &on; o; o = o->parent())
    if (eng::AudioSource* source = o->get<eng::AudioSource>())
      return shell::playOneShot(*source, clip);
}

void playAt(eng::Engine& engine, const std::string& clip, eng::Vec3 where) {
  eng::SoundRequest sound{clip, effectsVolume(engine), where};
  sound.muted = engine.prefs().getInt(profile::keys::Sound) == 0;
  engine.audio().play(sound);
}

}  // namespace sound
