#include "game/sound/music_loop.h"

#include <gtest/gtest.h>

#include "game/profile/keys.h"

namespace sound {
namespace {

TEST(MusicLoop, LoopsFromTheStartAndIsHeardOnlyWhileTheMusicSettingIsOn) {
  // An absent setting (never written) reads 0: off, as the menu reads it; 2 is not 1 either.
  struct Case {
    int music;
    bool write, muted;
  };
  for (Case c :
       {Case{1, true, false}, Case{0, true, true}, Case{2, true, true}, Case{0, false, true}}) {
    eng::Engine engine;
    if (c.write) engine.prefs().setInt(profile::keys::Music, c.music);
    eng::Object& music = engine.createObject("BackgroundMusic");
    auto& source = music.add<eng::AudioSource>();
    source.clip = eng::AudioClip{"menu_music"};
    music.add<MusicLoop>();
    engine.runFrame(1.0 / 60);
    EXPECT_TRUE(source.loop);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.mute, c.muted) << c.music << (c.write ? "" : " (absent)");
  }
}

}  // namespace
}  // namespace sound
