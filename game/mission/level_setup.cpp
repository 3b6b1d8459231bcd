// The mission start: timer, level, objectives and HUD from the selected level; the mission timer.
#include "game/common/scene_refs.h"
#include "game/controls/player_actions.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_table.h"
#include "game/shell/sound_effects.h"
#include "game/sound/clip_names.h"

namespace mission {

namespace {

// An entry of a scene list that the level table points at. A list too short for the table is a
// scene-authoring error; the setup stops there.
template <class T>
const T* entry(const std::vector<T>& list, int position) {
  if (position < 0 || position >= static_cast<int>(list.size())) return nullptr;
  return &list[position];
}

}  // namespace

// Runs once per load of the mission scene, after every component of the scene exists.
void GameManager::onStart() {
  newColor = {0, 0, 0, 0};
  InitTime();
  InitLevel();
  InitMissions();
  UpdateText();
  LevelEvent("LevelStart");
  shell::playEffect(std::string(sound::clips::kMissionStart));
}

// Game time stands still under a paused or finished mission, and once the limit has passed the
// timer keeps its value just below 0: running out of time only costs the time objective's star.
void GameManager::onUpdate() {
  const bool playing = !isLevelFail && !isLevelComplete && !isLevelPause;
  if (remainingTime >= 0 && playing) remainingTime -= engine().time().deltaTime();
  // The health-kit and pause keys press the HUD's buttons while the mission runs; a window sent
  // to the background, or the pad the player plays with pulled out, pauses as the pause button
  // does.
  kit::Player* p = player.get();
  if (p && playing && engine().time().timeScale() > 0) {
    const controls::Actions& actions = controls::actionsOf(*p);
    if (actions.healthKit) _HealthKitButton();
    if (actions.pause || engine().input().controlsLost()) _PauseButton();
  }
  showHealingButtons();
  // After the keys, so the frame that pauses lets the pointer go.
  if (wantsPointerCaptured()) engine().input().capturePointer();
}

void GameManager::InitTime() {
  if (auto level = levelSetup(storedLevel())) totalTime = level->timeLimit;
  remainingTime = totalTime;
}

void GameManager::InitLevel() {
  currentLevel = storedLevel();
  const std::optional<LevelSetup> level = levelSetup(currentLevel);
  if (!level) {
    totalEnemies = kKillTarget;
    return;
  }
  const int position = currentLevel - kFirstLevel;

  // Only the position: the player keeps the orientation the scene gave it.
  const eng::ObjectRef* start = entry(playerSpawnPoints, position);
  if (!start) return;
  if (kit::Player* p = player.get(); p && start->get())
    p->object().transform().setPosition((*start)->transform().position());

  const eng::ObjectRef* spawner = entry(enemySpawners, position);
  if (!spawner) return;
  game::setShown(*spawner, true);

  eng::RenderSettings& render = engine().render();
  if (level->fog) {
    newColor = eng::Color::fromHex(level->fogColor).value_or(newColor);
    render.fog = true;
    if (level->denseFog) render.fogDensity = kDenseFogDensity;
    render.fogColor = newColor;
  } else {
    render.fog = false;
  }

  const std::string* skybox = entry(skyboxMaterials, level->skybox);
  if (!skybox) return;
  render.skybox = *skybox;

  // One environment shown, none hidden: the scene authors them all inactive.
  const eng::ObjectRef* environment = entry(environments, level->environment);
  if (!environment) return;
  game::setShown(*environment, true);

  totalEnemies = kKillTarget;
}

}  // namespace mission
