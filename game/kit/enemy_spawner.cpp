/*
 * Turns the spawner's settings into a wave of enemies in a single pass, on the first enable.
 * Counts, stats and points are read only then, so they must be set beforehand; handles to the
 * results are kept for other code to query.
 */
#include "game/kit/enemy_spawner.h"

#include "game/kit/enemy_ai.h"
#include "game/kit/spawn_point.h"

namespace kit {

namespace {
constexpr float kSideBySide = 1.5f;  // between enemies sharing a point
}  // namespace

void EnemySpawner::describe(eng::TypeBuilder<EnemySpawner>& t) {
  t.field("enemyCount", &EnemySpawner::enemyCount)
      .field("spawnPoints", &EnemySpawner::spawnPoints)
      .field("enemyHitPoints", &EnemySpawner::enemyHitPoints)
      .field("enemyDamage", &EnemySpawner::enemyDamage)
      .field("enemyAccuracy", &EnemySpawner::enemyAccuracy)
      .field("enemyFireInterval", &EnemySpawner::enemyFireInterval)
      .field("enemyReactionSeconds", &EnemySpawner::enemyReactionSeconds)
      .field("enemyRiflemanReach", &EnemySpawner::enemyRiflemanReach);
  t.property("spawned", &EnemySpawner::spawned);
}

void EnemySpawner::onEnable() {
  // Enabling the object again brings no second wave, even once the first is dead.
  if (spawned_) return;
  spawned_ = true;
  EnemyStats stats{enemyHitPoints,    enemyDamage,          enemyAccuracy,
                   enemyFireInterval, enemyReactionSeconds, enemyRiflemanReach};
  std::vector<const eng::Object*> points;
  // Empty references are dropped first, so the turns run over existing points only.
  for (const auto& ref : spawnPoints)
    if (const eng::Object* point = ref.get()) points.push_back(point);
  // Keeps the modulo and division below from dividing by zero.
  if (points.empty()) points.push_back(&object());

  for (int i = 0; i < enemyCount; ++i) {
    const eng::Object& at = *points[i % points.size()];
    const eng::Transform& point = at.transform();
    // With 3 points, enemy 7 gets point 1 in round 2, 3 units to its right.
    int round = i / static_cast<int>(points.size());
    eng::Vec3 feet = point.position() + point.right() * (kSideBySide * static_cast<float>(round));
    const auto* post = at.get<SpawnPoint>();
    eng::Object& enemy = buildEnemy(engine(), &object(), feet, point.eulerAngles().y, stats,
                                    post ? post->role : EnemyRole::Rifleman);
    // Without a SpawnPoint the enemy is built a Rifleman and keeps the patrol radius it was built
    // with.
    if (post) {
      auto* ai = enemy.get<EnemyAI>();
      ai->patrolRadius = post->patrolRadius;
      ai->takeRole(post->role);
    }
    enemies_.emplace_back(enemy);
  }
}

}  // namespace kit
