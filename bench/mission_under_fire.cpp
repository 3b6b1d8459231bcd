#include "mission_under_fire.h"

#include "engine/physics.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"
#include "game/profile/keys.h"
#include "game/profile/profile.h"
#include "scenes/scenes.h"

namespace bench {

namespace {

constexpr int kLevel = 30;
constexpr int kCloseInFrames = 300;  // 5 s: the enemies have closed in and the fight runs

// Where the player stands for the fight: on open ground this far from the middle of the enemies,
// so that they walk in to their close range and fight there.
constexpr float kStandOff = 11;

eng::Vec3 middleOfEnemies(eng::Engine& engine) {
  eng::Vec3 sum;
  int count = 0;
  for (eng::Component* c : engine.componentsOfType(kit::EnemyAI::kTypeName)) {
    sum += c->object().transform().position();
    ++count;
  }
  return count ? sum * (1.0f / static_cast<float>(count)) : sum;
}

// The first of eight ways out from centre along which the level leaves open ground.
eng::Vec3 openGroundNear(eng::Engine& engine, eng::Vec3 centre) {
  for (int i = 0; i < 8; ++i) {
    eng::Vec3 way = eng::forwardFromEuler({0, 45.0f * static_cast<float>(i), 0});
    if (!eng::raycast(engine, centre, way, kStandOff + 1, kit::layers::bit(kit::layers::kLevel)))
      return centre + way * kStandOff;
  }
  return centre;
}

}  // namespace

std::unique_ptr<LoopedEngine> missionUnderFire() {
  auto looped = std::make_unique<LoopedEngine>();
  eng::Engine* engine = &looped->engine;
  scenes::registerAll(engine->scenes());
  profile::seedIfFirstRun(engine->prefs());
  engine->prefs().setInt(profile::keys::SelectedLevelIndex, kLevel);
  engine->scenes().load(scenes::kGame);
  engine->applySceneLoad();
  looped->frame();
  looped->frame();

  kit::Player* player = engine->findComponent<kit::Player>();
  player->hitPoints = player->maxHitPoints = 1e9f;
  eng::Transform& place = player->object().transform();
  eng::Vec3 stand = openGroundNear(*engine, middleOfEnemies(*engine));
  place.setPosition({stand.x, place.position().y, stand.z});
  for (eng::Component* c : engine->componentsOfType(kit::EnemyAI::kTypeName))
    static_cast<kit::EnemyAI*>(c)->alert();
  for (int i = 0; i < kCloseInFrames; ++i) looped->frame();
  return looped;
}

}  // namespace bench
