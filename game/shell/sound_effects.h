#pragma once
// Shortcuts to the sound-effect player for the many handlers that play one: each does nothing
// when no player exists (a scene without one, a test of a single controller).
namespace shell {

void playButtonSound();
void playBonusSound();
void playPowerUpSound();
void playHeadShotSound();

}  // namespace shell
