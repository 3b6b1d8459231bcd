#include "game/kit/player_hit.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/game_calls.h"
#include "game/kit/head_shot.h"
#include "game/kit/hit_part.h"
#include "game/kit/slow_motion.h"

namespace kit {

namespace {

// A shot or a blast in the middle of a group is heard by the group: the living enemies this close
// to the one hit know where the player is too, so a squad fights together rather than one by one.
constexpr float kHitHeardWithin = 40;

void alertEnemiesNear(eng::Engine& engine, eng::Vec3 place) {
  for (eng::Component* c : engine.componentsOfType(EnemyAI::kTypeName)) {
    auto* ai = static_cast<EnemyAI*>(c);
    const Enemy* mate = ai->sibling<Enemy>();
    if (mate && !mate->dead() && ai->object().activeInHierarchy() &&
        eng::distance(ai->object().transform().position(), place) <= kHitHeardWithin)
      ai->alert();
  }
}

}  // namespace

HitOutcome hitEnemy(Enemy& enemy, HitPart* part, const PlayerHit& hit, SlowMotion* slowMotion) {
  bool targetReachedBefore = calls::bulletTimeActive();
  HitOutcome outcome;
  float damage = hit.damage * (part ? part->damageMultiplier : 1);
  // A shot to the head kills, however tough the soldier.
  if (part && part->head) damage = std::max(damage, enemy.hitPoints);
  outcome.killed = enemy.takeHit(damage);
  enemy.lastHitAt = enemy.engine().time().gameTime();
  if (auto* ai = enemy.sibling<EnemyAI>()) ai->suppress(1);
  outcome.reachedKillTarget = outcome.killed && !targetReachedBefore && calls::bulletTimeActive();
  // A survivor knows where the shot came from, and so do its mates nearby.
  alertEnemiesNear(enemy.engine(), enemy.object().transform().position());

  if (part && isHeadShotKill(*part, enemy, hit)) {
    part->headShotCounted = true;
    // The kill that completes the mission always gets its slow motion.
    if (slowMotion) slowMotion->headShotKill(calls::bulletTimeActive());
    calls::headShotKill();
  }
  return outcome;
}

}  // namespace kit
