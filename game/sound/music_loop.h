#pragma once
// Background music (the menu's piece, the mission's ambience): when its scene starts, the audio
// source on its object loops its clip at the music volume, heard only while the "MUSIC" setting
// is 1, the main menu's rule for its music. The menu's music button mutes and unmutes the playing
// loop as the setting changes; the loop follows the music volume as the player moves it, and goes
// quiet in the background.
#include "engine/engine.h"

namespace sound {

class MusicLoop : public eng::Behaviour<MusicLoop> {
 public:
  static constexpr std::string_view kTypeName = "MusicLoop";
  static void describe(eng::TypeBuilder<MusicLoop>&) {}

  void onStart() override;
  void onUpdate() override;
};

}  // namespace sound
