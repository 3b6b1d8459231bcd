/*
 * Configures the sibling audio source before playing it, so playback starts with the right mute
 * and volume; after that each frame refreshes the volume only and leaves mute alone.
 */
#include "game/sound/music_loop.h"

#include "game/profile/keys.h"
#include "game/sound/audio_settings.h"

namespace sound {

void MusicLoop::onStart() {
  eng::AudioSource* source = sibling<eng::AudioSource>();
  if (!source) return;
  source->loop = true;
  source->mute = engine().prefs().getInt(profile::keys::Music) != 1;
  source->volume = musicVolume(engine());
  source->play();
}

void MusicLoop::onUpdate() {
  if (eng::AudioSource* source = sibling<eng::AudioSource>())
    source->volume = musicVolume(engine());
}

}  // namespace sound
