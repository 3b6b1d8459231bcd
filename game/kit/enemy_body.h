#pragma once
// How an enemy is put together: a body on its feet that takes shots, a head above it that takes
// more, the enemy's hit points and its behaviour. Enemies are brought in by spawners.
#include "engine/engine.h"
#include "game/kit/enemy_role.h"

namespace kit {

// What makes one level's enemies harder than another's.
struct EnemyStats {
  float hitPoints = 100;
  float damage = 6;        // per hit on the player
  float accuracy = 0.55f;  // chance to hit at close range
  float fireInterval = 1.2f;
  float reactionSeconds = 0.8f;  // from noticing the player to the first shot
  float riflemanReach = 1;       // scale on how far a rifleman opens fire from
};

inline constexpr float kEnemyBodyHeight = 1.5f;  // the body's centre stands half of this up
// Above the feet: where its eyes are, and the top of its head.
inline constexpr float kEnemyEyeHeight = kEnemyBodyHeight / 2 + 0.95f;
inline constexpr float kEnemyHeadTop = kEnemyBodyHeight + 0.05f + 0.3f;
inline constexpr float kHeadDamageMultiplier = 2;

// An enemy standing on the ground point feet, facing yawDegrees, below parent, dressed and armed
// as a soldier of role looks (his behaviour takes the role apart: EnemyAI::takeRole).
eng::Object& buildEnemy(eng::Engine& engine, eng::Object* parent, eng::Vec3 feet, float yawDegrees,
                        const EnemyStats& stats, EnemyRole role = EnemyRole::Rifleman);

}  // namespace kit
