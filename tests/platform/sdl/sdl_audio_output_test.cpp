#include "platform/sdl/sdl_audio_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>


namespace {

eng::SoundRequest request(const char* clip, float volume = 1,
                          std::optional<eng::Vec3> position = std::nullopt) {
  eng::SoundRequest sound;
  sound.clip = clip;
  sound.volume = volume;
  sound.position = position;
  return sound;
}

// SDL's dummy driver mixes like a sound card without needing one.
struct SdlAudioOutputTest : ::testing::Test {
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  std::vector<float> tone = std::vector<float>(22050, 0.5f);  // half a second
};

TEST_F(SdlAudioOutputTest, PlaysTheClipsItHasAndNothingElse) {
  platform::sdl::SdlAudioOutput audio;
  ASSERT_TRUE(audio.open()) << audio.problem();
  audio.addClip("tone", tone, 44100);
  EXPECT_TRUE(audio.hasClip("tone"));

  EXPECT_EQ(audio.play(request("missing")), eng::kNoVoice);
  eng::VoiceId placed = audio.play(request("tone", 1, eng::Vec3{-5, 0, 0}));
  eng::VoiceId unplaced = audio.play(request("tone", 0.5f));
  EXPECT_NE(placed, eng::kNoVoice);
  EXPECT_NE(unplaced, placed);
  EXPECT_TRUE(audio.playing(placed));
  EXPECT_TRUE(audio.playing(unplaced));
}

TEST_F(SdlAudioOutputTest, ALoopPlaysOnThroughMuteAndVolumeUntilStopped) {
  platform::sdl::SdlAudioOutput audio;
  ASSERT_TRUE(audio.open());
  audio.addClip("loop", tone, 22050);  // resampled to the device on the way in
  eng::SoundRequest music = request("loop");
  music.loop = true;
  eng::VoiceId voice = audio.play(music);
  audio.setMuted(voice, true);
  audio.setVolume(voice, 0.2f);
  audio.setListener({{1, 0, 0}});
  EXPECT_TRUE(audio.playing(voice));
  audio.stop(voice);
  EXPECT_FALSE(audio.playing(voice));
  audio.stop(voice);  // a second stop, or one of a voice long gone, does nothing
  EXPECT_FALSE(audio.playing(voice));
}

}  // namespace
