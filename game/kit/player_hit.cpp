#include "game/kit/player_hit.h"

#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/game_calls.h"
#include "game/kit/head_shot.h"
#include "game/kit/hit_part.h"
#include "game/kit/slow_motion.h"

namespace kit {

HitOutcome hitEnemy(Enemy& enemy, HitPart* part, const PlayerHit& hit, SlowMotion* slowMotion) {
  bool targetReachedBefore = calls::bulletTimeActive();
  HitOutcome outcome;
  outcome.killed = enemy.takeHit(hit.damage * (part ? part->damageMultiplier : 1));
  outcome.reachedKillTarget = outcome.killed && !targetReachedBefore && calls::bulletTimeActive();
  // A survivor knows where the shot came from.
  if (EnemyAI* ai = enemy.sibling<EnemyAI>(); ai && !enemy.dead()) ai->alert();

  if (part && isHeadShotKill(*part, enemy, hit)) {
    part->headShotCounted = true;
    // The kill that completes the mission always gets its slow motion.
    if (slowMotion) slowMotion->headShotKill(calls::bulletTimeActive());
    calls::headShotKill();
  }
  return outcome;
}

}  // namespace kit
