#include "game/shell/sound_effects.h"

#include "game/shell/music_controller.h"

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

}  // namespace shell
