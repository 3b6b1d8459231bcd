#pragma once
// The player's volumes, each 0 to 1: the whole game, its effects, its music, and whether the game
// goes quiet while its window is in the background. The running settings put the player's in
// place; until they do, these defaults hold. "SOUND" and "MUSIC" in the profile still switch the
// effects and the music off altogether.
namespace eng {
class Engine;
}

namespace sound {

struct AudioSettings {
  float master = 1;
  float effects = 1;
  float music = 0.7f;  // under the effects

  float effectsLevel() const { return master * effects; }
  float musicLevel() const { return master * music; }
};

// The running game's.
AudioSettings& audioSettings();
void setMuteInBackground(bool mute);

// The levels to play at now: silence while the window is in the background, when the player
// asked for it.
float effectsVolume(const eng::Engine& engine);
float musicVolume(const eng::Engine& engine);

}  // namespace sound
