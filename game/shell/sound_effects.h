#pragma once
// Shortcuts to the sound-effect player for the many handlers that play one: each does nothing
// when no player exists (a scene without one, a test of a single controller). Sounds played on
// a source of their own (the kill cam's bullet) go through playOneShot, so that every sound the
// game makes follows the player's sound setting.
#include <string>

#include "engine/audio.h"

namespace shell {

void playButtonSound();
void playBonusSound();
void playPowerUpSound();
void playHeadShotSound();
// Any other of the game's own effects (the mission's stings) on the same player.
void playEffect(const std::string& clip);

// Mutes source when the "SOUND" setting is 0, unmutes it otherwise, at the effects volume.
void followSoundSetting(eng::AudioSource& source);
// Plays clip once on source, after following the sound setting.
void playOneShot(eng::AudioSource& source, const std::string& clip);

}  // namespace shell
