#include "engine/engine.h"
#include "game/controls/player_actions.h"
#include "game/kit/effects.h"
#include "game/kit/weapon_controls.h"
#include "game/mission/game_manager.h"
#include "game/mission/hud_readouts.h"
#include "game/options/settings_in_play.h"
#include "scenes/game/intro_cut_scene.h"
#include "scenes/game/level_content.h"
#include "scenes/game/mission_ui.h"
#include "scenes/scenes.h"
#include "scenes/shared_content.h"

namespace scenes {

namespace {

// The scene's own fog; level setup turns it on or off, recolours it, and thickens it on the
// snow levels only.
void authorFog(eng::RenderSettings& render) {
  render.fog = true;
  render.fogColor = {0.45f, 0.47f, 0.5f, 1};
  render.fogDensity = 0.01f;
}

// The environment the level-1 cut scene is filmed in: the one level 1 plays in.
constexpr size_t kIntroEnvironment = 1;

void wireLevelContent(mission::GameManager& manager, const game::LevelContent& content) {
  manager.player = content.player;
  manager.environments = content.environments;
  manager.playerSpawnPoints = content.playerSpawnPoints;
  manager.enemySpawners = content.enemySpawners;
  manager.skyboxMaterials = content.skyboxMaterials;
}

}  // namespace

// The mission scene: the sound-effect player, the level content (player, environments, start
// points, spawners, kill cam), the mission controller with its interface, and the level-1 intro.
void buildGame(eng::Engine& engine) {
  addSoundEffectPlayer(engine);
  addSaveNotice(engine);
  addFrameRateCap(engine, 60);
  addFrameRateCounter(engine);
  authorFog(engine.render());

  const game::LevelContent content = game::buildLevelContent(engine);

  auto& manager = engine.createObject("GameManager").add<mission::GameManager>();
  manager.totalTime = 300;  // holds only outside levels 1 to 30
  wireLevelContent(manager, content);
  game::buildMissionUi(engine, manager, content.crossHair);
  if (auto* actions = content.player->sibling<controls::PlayerActions>())
    actions->touchControls = engine.findComponent<controls::TouchControls>();

  // The player's field of view, crosshair, damage arcs and shake, from the running settings.
  auto& inPlay = engine.createObject("SettingsInPlay").add<options::SettingsInPlay>();
  inPlay.weaponControls = content.player->sibling<kit::WeaponControls>();
  inPlay.crossHair = content.crossHair;
  inPlay.readouts = engine.findComponent<mission::HudReadouts>();
  inPlay.cameraShake = engine.findComponent<kit::effects::CameraShake>();

  // The player's rig is what plays once the intro is over.
  const eng::ObjectRef playerRoot = content.player.owner();
  const eng::ObjectRef introEnvironment = kIntroEnvironment < content.environments.size()
                                              ? content.environments[kIntroEnvironment]
                                              : eng::ObjectRef();
  game::buildIntroCutScene(engine, {content.crossHair, playerRoot, introEnvironment});
}

}  // namespace scenes
