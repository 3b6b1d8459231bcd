/*
 * Forwards effect requests to the shared player and applies the sound setting to audio sources.
 * The player is looked up afresh on every call, so no pointer to it is kept. The player's own
 * volume check also comes back to followSoundSetting, which keeps the mute rule in one place.
 */
#include "game/shell/sound_effects.h"

#include "engine/engine.h"
#include "game/profile/keys.h"
#include "game/shell/music_controller.h"
#include "game/sound/audio_settings.h"

namespace shell {

void playButtonSound() {
  if (MusicController* player = MusicController::Instance.get()) player->PlayButtonSound();
}

void playBonusSound() {
  if (MusicController* player = MusicController::Instance.get()) player->PlayBonusSound();
}

void playPowerUpSound() {
  if (MusicController* player = MusicController::Instance.get()) player->PlayPowerUpSound();
}

void playHeadShotSound() {
  if (MusicController* player = MusicController::Instance.get()) player->PlayHeadShotSound();
}

void playEffect(const std::string& clip) {
  if (MusicController* player = MusicController::Instance.get())
    if (eng::AudioSource* source = player->_audioSource.get()) playOneShot(*source, clip);
}

void followSoundSetting(eng::AudioSource& source) {
  // An absent key reads as 0 and therefore mutes; seeding a new profile stores 1.
  source.mute = source.engine().prefs().getInt(profile::keys::Sound) == 0;
  source.volume = sound::effectsVolume(source.engine());
}

void playOneShot(eng::AudioSource& source, const std::string& clip) {
  // Has to come first, so the clip starts with the current mute state and volume.
  followSoundSetting(source);
  source.playOneShot(eng::AudioClip{clip});
}

}  // namespace shell
