/*
 * Plays the shell's sound shortcuts and compares what the engine recorded, in order, with the
 * expected clip names. The shortcuts take no engine or player argument; they reach whichever
 * player the loaded scene brought, and do nothing without one. The tests cover that reach, the
 * sound setting and the single player that lives on across scene loads.
 */
#include "game/shell/music_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/shell/sound_effects.h"
#include "scenes/shared_content.h"
#include "sounds_played.h"

namespace {

using Sounds = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60;

struct MusicControllerTest : ::testing::Test {
  eng::Engine engine;

  void SetUp() override {
    // Both scenes bring a player of their own, which is what makes a duplicate appear on each
    // later load.
    engine.scenes().add("MainMenu", scenes::addSoundEffectPlayer);
    engine.scenes().add("Game", scenes::addSoundEffectPlayer);
    engine.prefs().setInt("SOUND", 1);
  }

  void loadNow(const char* name) {
    engine.scenes().load(name);
    engine.applySceneLoad();
  }
};

// No scene is loaded here, so there is no player and the calls must return without effect.
TEST_F(MusicControllerTest, WithoutAPlayerTheShortcutsDoNothing) {
  shell::playButtonSound();
  shell::playBonusSound();
  shell::playPowerUpSound();
  shell::playHeadShotSound();
  EXPECT_TRUE(soundsPlayed(engine).empty());
}

TEST_F(MusicControllerTest, EachEffectPlaysItsClipAndAPlayBeforeTheFirstFrameIsHeard) {
  loadNow("MainMenu");
  // Played before any frame has run, so the player must be ready as soon as its scene is loaded.
  shell::playButtonSound();
  engine.runFrame(kFrame);
  shell::playBonusSound();
  shell::playPowerUpSound();
  shell::playHeadShotSound();
  EXPECT_EQ(soundsPlayed(engine), (Sounds{"button", "bonus", "powerup", "headshot"}));
}

TEST_F(MusicControllerTest, SoundSettingIsAppliedByEachPlay) {
  loadNow("MainMenu");
  engine.runFrame(kFrame);
  shell::playButtonSound();
  shell::playButtonSound();  // a second click in quick succession sounds too
  // Switching off writes the setting before its own click, which is already silent.
  engine.prefs().setInt("SOUND", 0);
  shell::playButtonSound();
  // Unlike 0 or an absent setting, 2 is heard. A muted play is still recorded, with a suffix, so
  // the list shows all five plays.
  engine.prefs().setInt("SOUND", 2);
  shell::playButtonSound();
  engine.prefs().remove("SOUND");
  shell::playButtonSound();
  EXPECT_EQ(soundsPlayed(engine),
            (Sounds{"button", "button", "button (muted)", "button", "button (muted)"}));
}

TEST_F(MusicControllerTest, OnePlayerServesEveryLaterSceneAndTheirCopiesRemoveThemselves) {
  loadNow("MainMenu");
  engine.runFrame(kFrame);
  shell::MusicController* first = shell::MusicController::Instance.get();
  ASSERT_NE(first, nullptr);

  for (const char* next : {"Game", "MainMenu"}) {
    loadNow(next);
    // The newly loaded copy gets this frame to remove itself; after it, one controller must
    // remain, and it must be the first.
    engine.runFrame(kFrame);
    EXPECT_EQ(shell::MusicController::Instance.get(), first) << next;
    EXPECT_EQ(engine.componentsOfType("MusicController").size(), 1u) << next;
  }
  shell::playButtonSound();
  EXPECT_EQ(soundsPlayed(engine), (Sounds{"button"}));
}

}  // namespace
