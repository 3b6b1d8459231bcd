/*
 * Plays short effects on one audio source, reachable through a shared instance reference.
 * Awakening claims that reference and start caches the source beside this component. The four
 * sound handlers pass their clip name to a common play step, which refreshes mute and volume
 * before it plays.
 */
#include "game/shell/music_controller.h"

#include "engine/singleton.h"
#include "game/shell/sound_effects.h"

namespace shell {

void MusicController::describe(eng::TypeBuilder<MusicController>& t) {
  t.field("buttonAudioClip", &MusicController::buttonAudioClip).naming(eng::AssetKind::Sound);
  t.field("bonusAudioClip", &MusicController::bonusAudioClip).naming(eng::AssetKind::Sound);
  t.field("powerUpAudioClip", &MusicController::powerUpAudioClip).naming(eng::AssetKind::Sound);
  t.field("headShotClip", &MusicController::headShotClip).naming(eng::AssetKind::Sound);
  t.field("_audioSource", &MusicController::_audioSource);
  t.handler("PlayButtonSound", &MusicController::PlayButtonSound);
  t.handler("PlayBonusSound", &MusicController::PlayBonusSound);
  t.handler("PlayPowerUpSound", &MusicController::PlayPowerUpSound);
  t.handler("PlayHeadShotSound", &MusicController::PlayHeadShotSound);
  t.handler("CheckVolume", &MusicController::CheckVolume);
}

void MusicController::onAwake() {
  // A copy that loses the claim must leave here, or it would be marked persistent as well.
  if (!eng::claimSingleton(Instance, *this)) return;
  engine().markPersistent(object());
}

void MusicController::onStart() {
  // Replaces whatever the registered "_audioSource" field held with the source on this object.
  _audioSource = sibling<eng::AudioSource>();
}

void MusicController::PlayButtonSound() {
  play(buttonAudioClip);
}
void MusicController::PlayBonusSound() {
  play(bonusAudioClip);
}
void MusicController::PlayPowerUpSound() {
  play(powerUpAudioClip);
}
void MusicController::PlayHeadShotSound() {
  play(headShotClip);
}

void MusicController::CheckVolume() {
  // With no source on the object there is nothing to adjust, and the call does nothing.
  if (eng::AudioSource* s = source()) followSoundSetting(*s);
}

// A scene's first button may be pressed before the player's start has run; the source on the
// player's own object serves until then.
eng::AudioSource* MusicController::source() const {
  if (eng::AudioSource* s = _audioSource.get()) return s;
  return sibling<eng::AudioSource>();
}

void MusicController::play(const std::string& clip) {
  // Re-reading the setting before each effect lets a change take hold at the next sound, with no
  // need to notify the player.
  CheckVolume();
  if (eng::AudioSource* s = source()) s->playOneShot(eng::AudioClip{clip});
}

}  // namespace shell
