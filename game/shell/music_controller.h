#pragma once
// The game's one sound-effect player (clicks, reward jingles, upgrades, head shots). It lives from
// the first scene that holds one to the end of the run; copies in later scenes remove themselves.
// Before every effect it applies the player's "SOUND" setting: 0 mutes, anything else plays.
// Callers that may run without a player use the shortcuts in sound_effects.h.
#include <string>

#include "engine/engine.h"

namespace shell {

class MusicController : public eng::Behaviour<MusicController> {
 public:
  static constexpr std::string_view kTypeName = "MusicController";
  static void describe(eng::TypeBuilder<MusicController>& t);

  static inline eng::ComponentRef<MusicController> Instance;

  // Clip names, set by the scene.
  std::string buttonAudioClip;
  std::string bonusAudioClip;
  std::string powerUpAudioClip;
  std::string headShotClip;
  eng::ComponentRef<eng::AudioSource> _audioSource;

  void PlayButtonSound();
  void PlayBonusSound();
  void PlayPowerUpSound();
  void PlayHeadShotSound();
  // Mutes or unmutes the source from the "SOUND" setting; only a play changes the mute state.
  void CheckVolume();

  void onAwake() override;
  void onStart() override;

 private:
  eng::AudioSource* source() const;
  void play(const std::string& clip);
};

}  // namespace shell
