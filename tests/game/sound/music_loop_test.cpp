/*
 * Runs the background music component in a small engine and checks what reaches its audio source
 * and the output. The first test covers the stored music setting, the second the player's volume
 * levels and the window losing focus. Settings and focus are changed between frames, and the
 * result is read after the engine has run on.
 */
#include "game/sound/music_loop.h"

#include <gtest/gtest.h>

#include "game/options/running_settings.h"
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
    // A new engine for each case keeps a setting written by one from reaching the next, which the
    // absent case depends on.
    eng::Engine engine;
    if (c.write) engine.prefs().setInt(profile::keys::Music, c.music);
    eng::Object& music = engine.createObject("BackgroundMusic");
    auto& source = music.add<eng::AudioSource>();
    source.clip = eng::AudioClip{"menu_music"};
    music.add<MusicLoop>();
    engine.runFrame(1.0 / 60);
    EXPECT_TRUE(source.loop);
    // Switched off, the music is muted but not stopped: the source keeps playing in all four
    // cases.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.mute, c.muted) << c.music << (c.write ? "" : " (absent)");
  }
}

}  // namespace
}  // namespace sound

namespace sound {
namespace {

// The running music loop as the player moves the volumes and as the window comes and goes.
TEST(MusicLoop, FollowsTheMusicVolumeAndGoesQuietInTheBackgroundWhenAskedTo) {
  struct Case {
    bool muteInBackground;
    float backgroundVolume;
  };
  for (Case c : {Case{true, 0}, Case{false, 0.25f}}) {
    // Declared before the engine that holds a pointer to it, so it is destroyed after the engine.
    eng::RecordingAudio output;
    eng::Engine engine(eng::EngineConfig{nullptr, nullptr, &output});
    engine.prefs().setInt(profile::keys::Music, 1);
    eng::Object& music = engine.createObject("BackgroundMusic");
    music.add<eng::AudioSource>().clip = eng::AudioClip{"menu_music"};
    music.add<MusicLoop>();
    options::Settings settings;
    settings.audio.muteInBackground = c.muteInBackground;
    options::install(settings, nullptr);
    engine.runFrame(1.0 / 60);
    ASSERT_EQ(output.looping().size(), 1u);
    EXPECT_FLOAT_EQ(output.looping()[0].volume, 0.7f);

    // The levels multiply: 0.5 master times 0.5 music gives the 0.25 expected below.
    settings.audio.volumes.master = 0.5f;
    settings.audio.volumes.music = 0.5f;
    options::change(settings);
    // Two frames leave room for a change that takes one frame to reach the output.
    engine.runFrame(1.0 / 60);
    engine.runFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(output.looping()[0].volume, 0.25f) << "the player's new levels, at once";

    // Losing focus silences the loop only when the setting asks for it; otherwise it stays at
    // 0.25.
    engine.input().setFocused(false);
    engine.runFrame(1.0 / 60);
    engine.runFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(output.looping()[0].volume, c.backgroundVolume)
        << "in the background, mute " << c.muteInBackground;
    engine.input().setFocused(true);
    engine.runFrame(1.0 / 60);
    engine.runFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(output.looping()[0].volume, 0.25f) << "back in front";
    // Puts the default settings back, since they are installed outside the engine and would
    // outlast it.
    options::install({}, nullptr);
  }
}

}  // namespace
}  // namespace sound
