// The cost of a running level-30 mission in the headless game: all eight enemies alerted and in
// a fight with the player, who stands on open ground near them and cannot die (so nothing ends
// the mission while it is measured).
//
// Three measurements split a frame without timers inside the engine:
// - the whole frame, as the game runs it;
// - the same frame with the kit's per-frame behaviour switched off (the enemies' AI, the player's
//   movement and weapon controls, automatic fire): the difference is what the kit costs, its
//   sight and wall rays included;
// - one physics step alone in the same fight, the enemies' bodies turning as they do: the
//   world's own work. A 60 Hz frame runs 5 steps in 6 (0.02 s steps), so per frame it costs 5/6
//   of this figure; it is part of both frame figures.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/physics.h"
#include "engine/physics_world.h"
#include "game/kit/automatic_fire.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"
#include "game/kit/player_controller.h"
#include "game/kit/weapon_controls.h"
#include "game/profile/keys.h"
#include "game/profile/profile.h"
#include "looped_engine.h"
#include "scenes/scenes.h"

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

// Level 30 loaded on a new player's profile, the player (who cannot die) placed by the enemies
// and every enemy alerted to it, then the first seconds of the fight played.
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

void switchOffKitBehaviour(eng::Engine& engine) {
  for (auto type : {kit::EnemyAI::kTypeName, kit::PlayerController::kTypeName,
                    kit::WeaponControls::kTypeName, kit::AutomaticFire::kTypeName})
    for (eng::Component* c : engine.componentsOfType(type)) c->setEnabled(false);
}

void BM_MissionFrame(benchmark::State& state) {
  auto looped = missionUnderFire();
  for (auto _ : state) looped->frame();
  state.SetItemsProcessed(state.iterations());  // items: frames
}
BENCHMARK(BM_MissionFrame);

void BM_MissionFrameWithoutKitBehaviour(benchmark::State& state) {
  auto looped = missionUnderFire();
  switchOffKitBehaviour(looped->engine);
  for (auto _ : state) looped->frame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MissionFrameWithoutKitBehaviour);

// The enemies keep turning to face the player during the fight, so before each step the bodies
// of their parts are turned a little, as the engine's sync before a step would.
void BM_MissionPhysicsStep(benchmark::State& state) {
  auto looped = missionUnderFire();
  eng::Engine* engine = &looped->engine;
  eng::PhysicsWorld& world = engine->physics();
  struct Turning {
    eng::BodyId body;
    eng::Vec3 position, euler;
  };
  std::vector<Turning> parts;
  for (eng::Component* c : engine->componentsOfType(eng::BoxCollider::kTypeName)) {
    if (c->object().layer() != kit::layers::kEnemyPart) continue;
    eng::BodyId body = static_cast<eng::BoxCollider*>(c)->body();
    parts.push_back({body, world.position(body), world.eulerDegrees(body)});
  }
  float turn = 0;
  for (auto _ : state) {
    turn += 2;
    for (const Turning& part : parts)
      world.setTransform(part.body, part.position, part.euler + eng::Vec3{0, turn, 0});
    world.step(eng::Time::kFixedStep);
  }
  state.SetItemsProcessed(state.iterations());  // items: steps
}
BENCHMARK(BM_MissionPhysicsStep);

}  // namespace
