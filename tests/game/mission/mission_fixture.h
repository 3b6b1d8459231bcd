/*
 * Gives each mission test an engine of its own and the means to play a level in it frame by frame.
 * The fixture's constructor stores the preferences and registers the scenes; startMission() then
 * loads "Game", whose build functions create the objects and fill the controller's references
 * before the first frame. gm() and player() go through the controller's static Instance, so they
 * work only between startMission() and the moment the mission scene is left. Enemy deaths and host
 * answers are fed in through kill() and hostConfirms(), and time passes only through frame() and
 * run() or helpers that call them.
 */
#pragma once
// A small mission scene for the controller's tests, registered as "Game" so that leaving and
// restarting work as in the game: the GameManager with every panel, label and image it drives,
// a player carrying the "DragonOv" sniper rifle, 7 environments, 30 start points and 30 spawners
// (plain objects: only their activation matters here), 3 skyboxes, the sound-effect player, and
// an empty "MainMenu" to leave to.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "game/common/application.h"
#include "game/kit/player.h"
#include "game/kit/player_weapons.h"
#include "game/kit/weapon.h"
#include "game/mission/game_manager.h"
#include "game/profile/keys.h"
#include "scenes/shared_content.h"

namespace mission_test {

namespace keys = profile::keys;

// The version text that names the analytics events.
inline std::string version() {
  return std::string(game::kApplication.version);
}

// The values the scene starts with, named so that a test can tell a setting the mission kept from
// one it replaced.
inline constexpr float kAuthoredTotalTime = 77;
inline const eng::Color kAuthoredFogColor{0.2f, 0.3f, 0.4f, 1};
inline constexpr float kAuthoredFogDensity = 0.01f;
inline constexpr eng::Vec3 kPlayerFacing{0, 45, 0};

// A null parent makes a root object. Objects a test expects to appear are created inactive, so
// that finding them shown proves that the controller switched them on.
inline eng::ObjectRef addObject(eng::Engine& engine, const std::string& name, eng::Object* parent,
                                bool active) {
  eng::Object& object = engine.createObject(name, parent);
  object.setActive(active);
  return object;
}

// The default text marks a label that nothing has written to yet.
inline eng::ComponentRef<eng::Text> addText(eng::Engine& engine, const std::string& name,
                                            eng::Object* parent, std::string text = "authored") {
  eng::Text& label = engine.createObject(name, parent).add<eng::Text>();
  label.text = std::move(text);
  return label;
}

inline void buildPlayer(eng::Engine& engine, mission::GameManager& gm) {
  eng::Object& root = engine.createObject("Player");
  root.transform().setEulerAngles(kPlayerFacing);
  gm.player = root.add<kit::Player>();
  auto& weapons = root.add<kit::PlayerWeapons>();
  // The list is indexed by weapon number, so it needs its full size before slots 3 and 9 are
  // filled. The other slots stay empty references. The same two numbers are stored as the primary
  // and secondary weapon in the fixture's constructor.
  weapons.weapons.resize(11);
  for (int number : {3, 9}) {
    eng::Object& weapon = engine.createObject(number == 3 ? "M4" : "DragonOv", &root);
    weapons.weapons[number] = weapon.add<kit::Weapon>();
    weapon.setActive(false);
  }
}

// Order matters here, because the controller finds a level's objects by index: entry i of the
// spawners belongs to level i + 1, which is also the number in its name. Environments are named
// from 0 instead.
inline void buildLevelSets(eng::Engine& engine, mission::GameManager& gm) {
  for (int i = 0; i < 7; ++i)
    gm.environments.push_back(
        addObject(engine, "Environment-" + std::to_string(i), nullptr, false));
  for (int i = 0; i < 30; ++i) {
    eng::Object& start = engine.createObject("PlayerSpawnPoint-" + std::to_string(i + 1));
    // Each start point has its own x, so a position tells which one was used: index 7 lies at x =
    // 70.
    start.transform().setPosition({10.0f * i, 0, 5});
    gm.playerSpawnPoints.push_back(start);
    gm.enemySpawners.push_back(
        addObject(engine, "EnemySpawner-" + std::to_string(i + 1), nullptr, false));
  }
  gm.skyboxMaterials = {"Sky-0", "Sky-1", "Sky-2"};
}

// The pause, result and loading panels sit beside uiCanvas, not under it, so they can be seen
// while the HUD is hidden. Whatever is placed under uiCanvas or gamePlayPanel disappears together
// with it, since shown() looks at the whole chain of parents.
inline void buildInterface(eng::Engine& engine, mission::GameManager& gm) {
  eng::Object& canvas = engine.createObject("Canvas");
  gm.uiCanvas = addObject(engine, "uiCanvas", &canvas, true);
  gm.gamePlayPanel = addObject(engine, "gamePlayPanel", gm.uiCanvas.get(), true);
  // The braced list needs pairs of one type. That works because each name decays to const char*
  // and each field is an ObjectRef member of the controller; a field of another type would not
  // compile here.
  for (auto [field, name] :
       {std::pair{&mission::GameManager::pausePanel, "pausePanel"},
        std::pair{&mission::GameManager::levelCompletePanel, "levelCompletePanel"},
        std::pair{&mission::GameManager::levelFailPanel, "levelFailPanel"},
        std::pair{&mission::GameManager::loadingPanel, "loadingPanel"},
        std::pair{&mission::GameManager::assualtPromotionPanel, "assualtPromotionPanel"},
        std::pair{&mission::GameManager::sniperPromotionPanel, "sniperPromotionPanel"},
        std::pair{&mission::GameManager::VideoHealtPlane, "VideoHealtPlane"}})
    gm.*field = addObject(engine, name, &canvas, false);
  // The stars are children of the panel, so a star counts as shown only when both it and the panel
  // are active.
  eng::Object* complete = gm.levelCompletePanel.get();
  gm.star_1 = addObject(engine, "StarFilled-1", complete, false);
  gm.star_2 = addObject(engine, "StarFilled-2", complete, false);
  gm.star_3 = addObject(engine, "StarFilled-3", complete, false);
  gm.cashRewardText = addText(engine, "cashRewardText", complete);
  gm.goldRewardText = addText(engine, "goldRewardText", complete);

  eng::Object* hud = gm.gamePlayPanel.get();
  gm.headShotText = addObject(engine, "headShotText", hud, false);
  gm.enemyKilledText = addText(engine, "enemyKilledText", hud);
  gm.healthKitIcon = engine.createObject("healthKitIcon", hud).add<eng::Image>();
  gm.healthKitAmountText = addText(engine, "healthKitAmountText", hud);
  gm.grenadeAmountText = addText(engine, "grenadeAmountText", hud);
  gm.firstObjectiveText = addText(engine, "firstObjectiveText", hud);
  gm.secondObjectiveText = addText(engine, "secondObjectiveText", hud);
  gm.thirdObjectiveText = addText(engine, "thirdObjectiveText", hud);
  gm.healthFillImage = engine.createObject("healthFillImage", hud).add<eng::Image>();

  // The picture is a child of the overlay, so switching the overlay switches both. It starts with
  // a sprite that is not in scopeSprites, which makes a replaced picture recognisable.
  eng::Object& scope = engine.createObject("scopeImage", gm.uiCanvas.get());
  gm.scopeImage = scope.add<eng::Image>();
  gm.scopeSprite = engine.createObject("scopeSprite", &scope).add<eng::Image>();
  gm.scopeSprite->sprite = "authored-scope";
  scope.setActive(false);
  gm.scopeSprites = {"scope-AS50", "scope-S32A", "scope-KSR29", "scope-DragonOv", "scope-MSR"};
  gm.scopes = {addObject(engine, "crossHair", gm.uiCanvas.get(), true)};
}

inline void buildMissionScene(eng::Engine& engine) {
  engine.render().fog = true;
  engine.render().fogColor = kAuthoredFogColor;
  engine.render().fogDensity = kAuthoredFogDensity;
  engine.render().skybox = "Sky-authored";
  scenes::addSoundEffectPlayer(engine);
  // The controller comes before the player, level sets and interface, because their build
  // functions write straight into its fields.
  auto& gm = engine.createObject("GameManager").add<mission::GameManager>();
  gm.totalTime = kAuthoredTotalTime;
  buildPlayer(engine, gm);
  buildLevelSets(engine, gm);
  buildInterface(engine, gm);
}

// A new fixture is made for each test, so preferences and scenes do not leak from one test to
// another. Loops within a test do share the engine and must reset what they change.
struct MissionFixture : ::testing::Test {
  eng::Engine engine;

  MissionFixture() {
    engine.prefs().setInt(keys::Sound, 1);
    engine.prefs().setInt(keys::PrimaryWeapon, 3);    // "M4"
    engine.prefs().setInt(keys::SecondaryWeapon, 9);  // "DragonOv"
    engine.scenes().add("Game", buildMissionScene);
    engine.scenes().add("MainMenu", [](eng::Engine&) {});
  }

  // Stores the level, loads the mission scene and runs the frame in which the mission starts.
  void startMission(int level) {
    // The level is stored first, because the new controller takes it from the preferences. A test
    // may call this repeatedly; each call replaces the whole scene, so references to the former
    // controller or player must not be kept.
    engine.prefs().setInt(keys::SelectedLevelIndex, level);
    engine.scenes().load("Game");
    engine.applySceneLoad();
    frame();
  }

  void frame(double seconds = 1.0 / 60) { engine.runFrame(seconds); }
  // Frames of real time; game time follows at the time scale.
  void run(double seconds) {
    // The small margin absorbs rounding: ten additions of 0.1 give slightly less than 1, and
    // without it run(1) would run an eleventh frame. A duration that is not a multiple of 0.1 is
    // rounded up, so run(0.25) takes three frames.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) frame(0.1);
  }

  mission::GameManager& gm() { return *mission::GameManager::Instance.get(); }
  kit::Player& player() { return *gm().player.get(); }
  // An empty reference counts as hidden, and so does an active object under an inactive parent.
  bool shown(const eng::ObjectRef& object) { return object.get() && object->activeInHierarchy(); }
  int pref(std::string_view key) { return engine.prefs().getInt(key); }
  std::string text(const eng::ComponentRef<eng::Text>& label) { return label->text; }

  // The kit's report of an enemy death.
  void kill() { gm().OnEnemyKilled(); }
  // Reaches the kill target of 2 with the player at these hit points.
  void completeWith(float hitPoints, int headShots = 0, bool timeLeft = true) {
    // Everything the result depends on is set before the kills, as the second one completes the
    // mission. Without time left, the clock is put just below zero, and no frame runs between that
    // and the kills.
    player().hitPoints = hitPoints;
    gm().headShots = headShots;
    if (!timeLeft) gm().remainingTime = -0.01f;
    kill();
    kill();
  }

  // The host's success message for the reward identifier, delivered at the next frame.
  void hostConfirms(const std::string& identifier) {
    engine.hostMessages().post({"AndroidObj", "AdSuccessCallBack", identifier});
    frame();
  }
};

}  // namespace mission_test
