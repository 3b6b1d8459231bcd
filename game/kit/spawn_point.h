#pragma once
// What a spawner's point tells the enemy brought in on it beyond where to stand and which way to
// face: its role, and how far from it the enemy walks its beat.
#include <string_view>

#include "engine/engine.h"
#include "game/kit/enemy_role.h"

namespace kit {

class SpawnPoint : public eng::Behaviour<SpawnPoint> {
 public:
  static constexpr std::string_view kTypeName = "SpawnPoint";
  static void describe(eng::TypeBuilder<SpawnPoint>& t) {
    t.field("patrolRadius", &SpawnPoint::patrolRadius).field("role", &SpawnPoint::role);
  }

  float patrolRadius = 6;
  EnemyRole role = EnemyRole::Rifleman;
};

}  // namespace kit
