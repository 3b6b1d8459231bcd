#pragma once
// The player's volumes, each 0 to 1: the whole game, its effects, its music. The options screen
// fills them from the settings file; until it does, these defaults hold. "SOUND" and "MUSIC" in
// the profile still switch the effects and the music off altogether.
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

}  // namespace sound
