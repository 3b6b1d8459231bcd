#include "game/kit/explosion.h"

#include <vector>

#include "engine/engine.h"
#include "engine/physics.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"
#include "game/kit/player_hit.h"
#include "game/kit/queries.h"
#include "game/kit/ragdoll.h"

namespace kit {

namespace {

// Pushing the upper body topples the body away from the blast.
constexpr eng::Vec3 kUpperBody{0, 0.5f, 0};
constexpr float kBlastHeard = 50;  // enemies this close to a blast hear it

// The blast reaches an enemy unless level geometry stands between them.
bool shielded(eng::Engine& engine, eng::Vec3 centre, eng::Vec3 target) {
  eng::Vec3 line = target - centre;
  auto wall = eng::raycast(engine, centre, line, line.length(), layers::bit(layers::kLevel));
  return wall.has_value();
}

}  // namespace

float blastDamageAt(const Blast& blast, float distance) {
  if (distance >= blast.radius) return 0;
  return blast.damage * (1 - distance / blast.radius);
}

int explode(eng::Engine& engine, eng::Vec3 centre, const Blast& blast) {
  makeNoise(engine, centre, kBlastHeard);
  // Handles first: a kill may change what the scene holds.
  std::vector<eng::ComponentRef<Enemy>> inReach;
  for (eng::Component* c : engine.componentsOfType(Enemy::kTypeName)) {
    auto* enemy = static_cast<Enemy*>(c);
    if (enemy->isActiveAndEnabled()) inReach.emplace_back(enemy);
  }
  if (blast.hurtsPlayer)
    if (Player* player = findPlayer(engine)) {
      eng::Vec3 at = player->object().transform().position();
      float distance = eng::distance(centre, at);
      if (distance < blast.radius && !shielded(engine, centre, at))
        player->takeHit(blastDamageAt(blast, distance));
    }
  int kills = 0;
  for (const auto& ref : inReach) {
    Enemy* enemy = ref.get();
    if (!enemy) continue;
    eng::Vec3 position = enemy->object().transform().position();
    float distance = eng::distance(centre, position);
    if (distance >= blast.radius || shielded(engine, centre, position)) continue;
    PlayerHit hit{blastDamageAt(blast, distance), distance, true};
    if (hitEnemy(*enemy, nullptr, hit, nullptr).killed) ++kills;
    // Bodies in reach fly, the freshly killed and the already dead alike.
    if (enemy->dead()) {
      float push = blast.force * (1 - distance / blast.radius);
      ragdollDeath(*enemy, nullptr, push, position - centre, position + kUpperBody);
    }
  }
  return kills;
}

}  // namespace kit
