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
#include "game/kit/player_controller.h"
#include "game/kit/weapon_controls.h"
#include "mission_under_fire.h"
#include "scenes/scenes.h"

namespace {

using bench::missionUnderFire;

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
