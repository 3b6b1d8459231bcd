#pragma once
// A small mission world for kit tests: flat ground that enemies walk on, walls where a test puts
// them, the mission scene's player rig, enemies
// placed by hand, and (when a test needs the mission's side) a GameManager with the HUD parts the
// kit's calls show up on.
#include <string>

#include "engine/engine.h"
#include "engine/physics.h"
#include "game/controls/player_actions.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/enemy_body.h"
#include "game/kit/layers.h"
#include "game/kit/level_navigation.h"
#include "game/kit/player.h"
#include "game/kit/player_weapons.h"
#include "game/mission/game_manager.h"
#include "game/profile/keys.h"
#include "scenes/game/player_rig.h"

namespace kit_test {

namespace keys = profile::keys;

// The controls a test holds, frame after frame, as a player's hands would.
struct HeldControls : controls::ActionDriver {
  controls::Actions held;
  void drive(controls::Actions& actions) override { actions = held; }
};

struct KitScene {
  eng::Engine engine;
  scenes::game::PlayerRig rig;
  HeldControls hands;

  // The profile is read when the kit starts, so a test sets it before the first frame. The
  // sounds go to audio when given, else to the engine's recording.
  explicit KitScene(eng::AudioOutput* audio = nullptr) : engine(withAudio(audio)) {
    eng::Object& level = engine.createObject("Level");
    level.add<kit::LevelNavigation>();
    eng::Object& ground = engine.createObject("Ground", &level);
    ground.setLayer(kit::layers::kLevel);
    ground.transform().setPosition({0, -0.5f, 0});
    ground.add<eng::BoxCollider>(eng::Vec3{160, 1, 160});
    rig = scenes::game::buildPlayerRig(engine);
    player().sibling<controls::PlayerActions>()->setDriver(&hands);
  }
  KitScene(const KitScene&) = delete;
  KitScene& operator=(const KitScene&) = delete;

  controls::Actions& held() { return hands.held; }
  // Holds the key of the carried weapon with that number (primary 1-5, secondary 6-10), or
  // neither for 0.
  void holdWeaponKey(int number) {
    held().weapon1 = number >= 1 && number <= 5;
    held().weapon2 = number >= 6;
  }

  // A solid box of the level, walked round by the enemies.
  eng::Object& wall(eng::Vec3 centre, eng::Vec3 size) {
    eng::Object& level = *engine.find("Level");
    eng::Object& w = engine.createObject("Wall", &level);
    w.setLayer(kit::layers::kLevel);
    w.transform().setPosition(centre);
    w.add<eng::BoxCollider>(size);
    level.get<kit::LevelNavigation>()->rebake();
    return w;
  }

  kit::Player& player() { return *rig.player.get(); }
  kit::PlayerWeapons& weapons() { return *player().sibling<kit::PlayerWeapons>(); }
  kit::Weapon& weapon(int number) { return *weapons().weapon(number); }

  void loadout(int primary, int secondary, int level = 1) {
    engine.prefs().setInt(keys::PrimaryWeapon, primary);
    engine.prefs().setInt(keys::SecondaryWeapon, secondary);
    engine.prefs().setInt(keys::SelectedLevelIndex, level);
  }

  // The mission's controller with the HUD parts the kit drives; its own start runs next frame.
  mission::GameManager& addGameManager() {
    eng::Object& object = engine.createObject("GameManager");
    auto& gm = object.add<mission::GameManager>();
    gm.player = rig.player;
    eng::Object& hud = engine.createObject("HUD");
    gm.healthFillImage = engine.createObject("healthFill", &hud).add<eng::Image>();
    eng::Object& scope = engine.createObject("scopeImage", &hud);
    gm.scopeImage = scope.add<eng::Image>();
    scope.setActive(false);
    gm.scopeSprite = engine.createObject("scopeSprite", &scope).add<eng::Image>();
    gm.scopeSprites = {"scope-AS50", "scope-S32A", "scope-KSR29", "scope-DragonOv", "scope-MSR"};
    eng::Object& headShot = engine.createObject("headShotText", &hud);
    headShot.setActive(false);
    gm.headShotText = headShot;
    gm.grenadeAmountText = engine.createObject("grenades", &hud).add<eng::Text>();
    gm.enemyKilledText = engine.createObject("kills", &hud).add<eng::Text>();
    gm.levelFailPanel = engine.createObject("levelFailPanel", &hud);
    gm.levelFailPanel->setActive(false);
    return gm;
  }

  // An enemy standing at feet; a fighting one notices and shoots the player.
  kit::Enemy& enemyAt(eng::Vec3 feet, float hitPoints = 100, bool fighting = false) {
    kit::EnemyStats stats;
    stats.hitPoints = hitPoints;
    eng::Object& e = kit::buildEnemy(engine, nullptr, feet, 180, stats);
    if (!fighting) e.get<kit::EnemyAI>()->setEnabled(false);
    return *e.get<kit::Enemy>();
  }

  // Turns the player's view straight at a point.
  void aimAt(eng::Vec3 point) {
    eng::Object& eye = *rig.mainCamera.get();
    eng::Vec3 facing = eng::eulerFacing(point - eye.transform().position());
    eye.parent()->transform().setLocalEulerAngles({0, facing.y, 0});
    eye.transform().setLocalEulerAngles({facing.x, 0, 0});
  }

  eng::Vec3 eyePosition() { return rig.mainCamera->transform().position(); }

  // One frame with the trigger held, the weapon in hand dead on target.
  void fireOnce() {
    if (kit::Weapon* hand = weapons().inHand()) hand->spread = hand->zoomedSpread = 0;
    held().fire = true;
    frames(1);
    held().fire = false;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60);
  }

 private:
  static eng::EngineConfig withAudio(eng::AudioOutput* audio) {
    eng::EngineConfig config;
    config.audio = audio;
    return config;
  }
};

}  // namespace kit_test
