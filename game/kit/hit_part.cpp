/*
 * Finds the enemy behind a struck collider. An owner that is set wins, since a detached part may
 * have no enemy above it.
 */
#include "game/kit/hit_part.h"

#include "game/kit/enemy.h"
#include "game/kit/hierarchy.h"

namespace kit {

void HitPart::describe(eng::TypeBuilder<HitPart>& t) {
  t.field("head", &HitPart::head)
      .field("damageMultiplier", &HitPart::damageMultiplier)
      .field("headShotCounted", &HitPart::headShotCounted);
}

Enemy* HitPart::enemy() const {
  if (Enemy* mine = owner.get()) return mine;
  return inSelfOrParents<Enemy>(object());
}

}  // namespace kit
