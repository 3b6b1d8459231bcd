/*
 * Checks what audio sources pass to the engine's output, with a recording output standing in for a
 * sound device. One-shots are read through takeNew(), looping voices through looping(), and the
 * two are kept apart. Changes to a playing source's mute and to the listener are read back after a
 * frame has run.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

struct AudioScene {
  eng::RecordingAudio output;
  // output must be declared before engine: members are built in order and the engine is given its
  // address. On the way out the engine goes first, while the output still exists.
  eng::Engine engine{eng::EngineConfig{nullptr, nullptr, &output}};
  eng::Object& object = engine.createObject("speaker");
  eng::AudioSource& source = object.add<eng::AudioSource>();
};

TEST(AudioSource, OneShotsReachTheOutputMutedOrNot) {
  AudioScene s;
  s.source.playOneShot(eng::AudioClip{"button"});
  s.source.mute = true;
  s.source.playOneShot(eng::AudioClip{"bonus"});
  s.source.playOneShot(eng::AudioClip{});  // no clip, no sound
  EXPECT_EQ(s.output.takeNew(), (std::vector<std::string>{"button", "bonus (muted)"}));
  EXPECT_TRUE(s.output.looping().empty());
}

TEST(AudioSource, ALoopingClipPlaysUntilStoppedOrDisabledAndFollowsItsMute) {
  AudioScene s;
  s.source.clip = eng::AudioClip{"menu_music"};
  s.source.loop = true;
  s.source.volume = 0.5f;
  s.source.play();
  ASSERT_EQ(s.output.looping().size(), 1u);
  EXPECT_EQ(s.output.looping()[0].clip, "menu_music");
  EXPECT_FLOAT_EQ(s.output.looping()[0].volume, 0.5f);
  EXPECT_FALSE(s.output.looping()[0].muted);
  EXPECT_TRUE(s.output.takeNew().empty());  // music is no one-shot

  s.source.mute = true;
  s.engine.runFrame(1.0 / 60);
  EXPECT_TRUE(s.output.looping()[0].muted);

  s.source.play();  // starting again replaces the voice
  EXPECT_EQ(s.output.looping().size(), 1u);
  // Disabling the source ends its voice at once; no frame runs before the checks.
  s.source.setEnabled(false);
  EXPECT_TRUE(s.output.looping().empty());
  EXPECT_FALSE(s.source.isPlaying());
}

TEST(AudioSource, APlacedSourceIsHeardFromWhereItStandsAndTheListenerFromItsObject) {
  AudioScene s;
  s.object.transform().setPosition({3, 1, 2});
  s.source.spatial = true;
  s.source.clip = eng::AudioClip{"engine_hum"};
  s.source.loop = true;
  s.source.play();
  // The position is optional, so this stops the test before the next line would read an empty one.
  ASSERT_TRUE(s.output.looping()[0].position.has_value());
  EXPECT_EQ(*s.output.looping()[0].position, (eng::Vec3{3, 1, 2}));

  eng::Object& ears = s.engine.createObject("ears");
  ears.transform().setPosition({0, 2, 0});
  ears.add<eng::AudioListener>();
  s.engine.runFrame(1.0 / 60);
  EXPECT_EQ(s.output.listener().position, (eng::Vec3{0, 2, 0}));
}

}  // namespace
