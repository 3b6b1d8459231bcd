#include "game/kit/enemy.h"

#include "game/kit/enemy_ai.h"
#include "game/kit/game_calls.h"

namespace kit {

void Enemy::describe(eng::TypeBuilder<Enemy>& t) {
  t.field("hitPoints", &Enemy::hitPoints).field("maxHitPoints", &Enemy::maxHitPoints);
  t.property("dead", &Enemy::dead);
}

bool Enemy::takeHit(float damage) {
  hitPoints -= damage;
  if (dead_ || hitPoints > 0) return false;
  dead_ = true;
  calls::enemyKilled();
  onDeath();
  return true;
}

void Enemy::dieUncounted() {
  if (dead_) return;
  dead_ = true;
  onDeath();
}

// A dead enemy stops fighting; throwing the body is up to whatever killed it.
void Enemy::onDeath() {
  if (EnemyAI* ai = sibling<EnemyAI>()) ai->setEnabled(false);
}

}  // namespace kit
