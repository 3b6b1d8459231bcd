#include "scenes/shared_content.h"

#include "game/shell/music_controller.h"

namespace scenes {

void addSoundEffectPlayer(eng::Engine& engine) {
  eng::Object& object = engine.createObject("MusicController");
  object.add<eng::AudioSource>();
  auto& player = object.add<shell::MusicController>();
  player.buttonAudioClip = "button";
  player.bonusAudioClip = "bonus";
  player.powerUpAudioClip = "powerup";
  player.headShotClip = "headshot";
}

}  // namespace scenes
