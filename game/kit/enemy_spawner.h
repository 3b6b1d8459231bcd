#pragma once
// Brings in a level's enemies when its object is first activated: enemyCount enemies, placed in
// turn on the spawn points (a point used again puts the next enemy beside the last), each facing
// the way its point faces, in the role and walking the beat its SpawnPoint gives, if it has one.
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/kit/enemy_body.h"

namespace kit {

class EnemySpawner : public eng::Behaviour<EnemySpawner> {
 public:
  static constexpr std::string_view kTypeName = "EnemySpawner";
  static void describe(eng::TypeBuilder<EnemySpawner>& t);

  int enemyCount = 3;
  std::vector<eng::ObjectRef> spawnPoints;  // ground points; the spawner's own place without any
  float enemyHitPoints = 100;
  float enemyDamage = 6;
  float enemyAccuracy = 0.55f;
  float enemyFireInterval = 1.2f;
  float enemyReactionSeconds = 0.8f;
  float enemyRiflemanReach = 1;

  bool spawned() const { return spawned_; }
  // The enemies brought in, while they exist.
  const std::vector<eng::ObjectRef>& enemies() const { return enemies_; }

  void onEnable() override;

 private:
  bool spawned_ = false;
  std::vector<eng::ObjectRef> enemies_;
};

}  // namespace kit
