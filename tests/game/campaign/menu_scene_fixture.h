#pragma once
// The real menu scene on a profile seeded before (so the main menu shows and sounds play), with a
// bare stand-in for the mission scene so a started mission can be seen to load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/campaign/level_selection_manager.h"
#include "game/campaign/mission_selection_manager.h"
#include "game/menu/main_menu_manager.h"
#include "scenes/scenes.h"
#include "sounds_played.h"

namespace campaign_test {

inline constexpr double kFrame = 1.0 / 60;

struct MenuSceneFixture : ::testing::Test {
  eng::Engine engine;

  MenuSceneFixture() {
    scenes::registerAll(engine.scenes());
    engine.scenes().add(scenes::kGame, [](eng::Engine& e) { e.createObject("Mission"); });
    prefs().setInt("FIRSTTIME", 1);
    prefs().setInt("SOUND", 1);
  }

  // Loads the menu and runs its start; the main menu shows.
  void startMenu() {
    engine.scenes().load(scenes::kMainMenu);
    engine.applySceneLoad();
    engine.runFrame(kFrame);
    soundsPlayed(engine);
  }

  // Runs frames until another `seconds` of game time have gone by.
  void runFor(double seconds) {
    for (double t = 0; t + 1e-9 < seconds; t += kFrame) engine.runFrame(kFrame);
  }

  eng::PrefStore& prefs() { return engine.prefs(); }
  menu::MainMenuManager& menu() { return *menu::MainMenuManager::Instance.get(); }
  campaign::LevelSelectionManager& levels() {
    return *engine.findComponent<campaign::LevelSelectionManager>();
  }
  campaign::MissionSelectionManager& briefing() {
    return *engine.findComponent<campaign::MissionSelectionManager>();
  }
  eng::RecordingHost& host() { return static_cast<eng::RecordingHost&>(engine.host()); }

  static bool shown(const eng::ObjectRef& ref) { return ref && ref->activeInHierarchy(); }
  static std::string text(const eng::ComponentRef<eng::Text>& label) { return label->text; }
  std::vector<std::string> newSounds() { return soundsPlayed(engine); }
};

}  // namespace campaign_test
