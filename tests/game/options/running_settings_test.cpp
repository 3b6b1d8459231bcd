/*
 * Exercises the settings the running game holds and the route by which they reach a store and the
 * sound volumes. Putting settings in place only makes them current, while a change replaces them
 * and also hands them to the installed store. These settings are shared by every caller and
 * outlive a single test, so the fixture resets them after each one.
 */
#include "game/options/running_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "game/sound/audio_settings.h"

namespace {

// Keeps every value handed over, in order, so a test can check both how often it was called and
// with what.
struct KeptSettings : options::SettingsStore {
  std::vector<options::Settings> stored;
  void store(const options::Settings& settings) override { stored.push_back(settings); }
};

struct RunningSettingsTest : ::testing::Test {
  void TearDown() override { options::install({}, nullptr); }
};

TEST_F(RunningSettingsTest, PuttingSettingsInPlaceStoresNothingAndAChangeGoesToTheStore) {
  KeptSettings file;
  options::Settings loaded;
  loaded.audio.volumes.effects = 0.5f;
  options::install(loaded, &file);
  EXPECT_EQ(options::current(), loaded);
  EXPECT_TRUE(file.stored.empty());

  options::Settings changed = loaded;
  changed.controls.zoomToggles = true;
  options::change(changed);
  EXPECT_EQ(options::current(), changed);
  ASSERT_EQ(file.stored.size(), 1u);
  EXPECT_EQ(file.stored[0], changed);
}

TEST_F(RunningSettingsTest, OnlyTheRunningStoreGoingPutsTheDefaultsBack) {
  KeptSettings running, other;
  options::Settings loaded;
  loaded.controls.padAimSlowdown = false;
  options::install(loaded, &running);
  // This store was never installed, so taking it out must leave the loaded settings current.
  options::uninstall(other);
  EXPECT_EQ(options::current(), loaded);
  options::uninstall(running);
  EXPECT_EQ(options::current(), options::Settings{});
  options::change(loaded);
  EXPECT_TRUE(running.stored.empty()) << "a gone store hears of no change";
}

TEST_F(RunningSettingsTest, TheVolumesReachTheSoundsAndHushInTheBackgroundWhenAskedTo) {
  struct Case {
    bool muteInBackground, focused;
    float effects, music;
  };
  // Both volumes are scaled by the first one: 0.5 * 0.8 = 0.4 for effects and 0.5 * 0.4 = 0.2 for
  // music. Only muting combined with lost focus gives 0.
  const Case cases[] = {{true, true, 0.4f, 0.2f},
                        {true, false, 0, 0},
                        {false, false, 0.4f, 0.2f},
                        {false, true, 0.4f, 0.2f}};
  eng::Engine engine;
  for (const Case& c : cases) {
    options::Settings s;
    s.audio.volumes = {0.5f, 0.8f, 0.4f};
    s.audio.muteInBackground = c.muteInBackground;
    options::change(s);
    engine.input().setFocused(c.focused);
    EXPECT_FLOAT_EQ(sound::effectsVolume(engine), c.effects)
        << "mute " << c.muteInBackground << " focused " << c.focused;
    EXPECT_FLOAT_EQ(sound::musicVolume(engine), c.music)
        << "mute " << c.muteInBackground << " focused " << c.focused;
  }
}

}  // namespace
