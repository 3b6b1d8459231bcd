/*
 * Judges a hit by the enemy's present hit points, so damage must be applied first; marking the
 * head as counted is left to the caller.
 */
#include "game/kit/head_shot.h"

#include "game/kit/enemy.h"
#include "game/kit/hit_part.h"
#include "game/kit/player_hit.h"

namespace kit {

bool isHeadShotKill(const HitPart& part, const Enemy& enemy, const PlayerHit& hit) {
  return part.head && !part.headShotCounted && !hit.explosion && enemy.hitPoints <= 0 &&
         hit.distance < kHeadShotDistance;
}

}  // namespace kit
