#include "scenes/game/level_content.h"

#include "game/kit/enemy_spawner.h"
#include "game/kit/kill_cam.h"
#include "game/kit/player.h"
#include "game/kit/spawn_point.h"
#include "game/options/running_settings.h"
#include "scenes/game/environments.h"
#include "scenes/game/kill_cam_rig.h"
#include "scenes/game/level_placements.h"
#include "scenes/game/player_rig.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes::game {

namespace {

constexpr eng::Rect kCrossHairRect{0, 0, 48, 48};

eng::ObjectRef buildSpawner(eng::Engine& engine, eng::Object& holder, int level,
                            const LevelPlacement& placement) {
  eng::Object& object = engine.createObject("EnemySpawner-" + std::to_string(level), &holder);
  object.setActive(false);  // its enemies come in when level setup switches it on
  auto& spawner = object.add<kit::EnemySpawner>();
  spawner.enemyCount = static_cast<int>(placement.enemies.size());
  // The difficulty in force when the mission loads holds for the whole mission.
  const kit::EnemyStats stats =
      atDifficulty(placement.enemyStats, options::current().gameplay.difficulty);
  spawner.enemyHitPoints = stats.hitPoints;
  spawner.enemyDamage = stats.damage;
  spawner.enemyAccuracy = stats.accuracy;
  spawner.enemyFireInterval = stats.fireInterval;
  spawner.enemyReactionSeconds = stats.reactionSeconds;
  spawner.enemyRiflemanReach = stats.riflemanReach;
  for (size_t i = 0; i < placement.enemies.size(); ++i) {
    eng::Object& point = engine.createObject("Point-" + std::to_string(i + 1), &object);
    point.transform().setPosition(placement.enemies[i].feet);
    point.transform().setEulerAngles({0, placement.enemies[i].yawDegrees, 0});
    auto& post = point.add<kit::SpawnPoint>();
    post.patrolRadius = placement.enemies[i].patrolRadius;
    post.role = placement.enemies[i].role;
    spawner.spawnPoints.emplace_back(point);
  }
  return object;
}

eng::ObjectRef buildCrossHair(eng::Engine& engine) {
  eng::Object& object = engine.createObject("CrossHair");
  menu::place(object, kCrossHairRect);
  auto& image = object.add<eng::Image>();
  image.sprite = "crosshair";
  image.raycastTarget = false;  // a tap in the middle of the screen still reaches the HUD
  return object;
}

}  // namespace

LevelContent buildLevelContent(eng::Engine& engine) {
  LevelContent content;
  PlayerRig rig = buildPlayerRig(engine);
  content.player = rig.player;

  for (const EnvironmentLayout& layout : environmentLayouts())
    content.environments.emplace_back(buildEnvironment(engine, layout));

  eng::Object& starts = engine.createObject("PlayerSpawnPoints");
  eng::Object& spawners = engine.createObject("EnemySpawners");
  for (int level = 1; level <= kLevelCount; ++level) {
    LevelPlacement placement = levelPlacement(level);
    eng::Object& start = engine.createObject("PlayerSpawnPoint-" + std::to_string(level), &starts);
    start.transform().setPosition(placement.playerStart);
    content.playerSpawnPoints.emplace_back(start);
    content.enemySpawners.push_back(buildSpawner(engine, spawners, level, placement));
  }

  // By position in the level table: a clear sky (the night sky, with the moon and stars, where
  // the environment's light is night; by day the sun and fair-weather clouds), a low grey
  // overcast, and a bright haze.
  content.skyboxMaterials = {"ClearSky", "OvercastSky", "BrightSky"};
  content.killCam = buildKillCamBullet(engine);
  if (auto* killCam = rig.player->sibling<kit::KillCam>()) killCam->bullet = content.killCam;
  content.crossHair = buildCrossHair(engine);
  return content;
}

}  // namespace scenes::game
