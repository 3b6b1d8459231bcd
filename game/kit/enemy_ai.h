#pragma once
// An enemy's behaviour: it patrols around where it was brought in, notices the player it can see
// (in front of it, or close by in any direction), closes in and shoots with limited accuracy,
// and hunts the last place it saw the player for a while after losing sight. A hit from the
// player on it or on a mate nearby tells it where the player is. Walls stop it: it steers around
// them or waits.
#include <string_view>

#include "engine/engine.h"

namespace kit {

class Player;

class EnemyAI : public eng::Behaviour<EnemyAI> {
 public:
  static constexpr std::string_view kTypeName = "EnemyAI";
  static void describe(eng::TypeBuilder<EnemyAI>& t);

  enum class State { Patrol, Chase, Attack };

  float sightRange = 60;         // scene units
  float viewAngle = 75;          // degrees either side of its facing
  float hearingRange = 10;       // noticed within this, whatever its facing
  float reactionSeconds = 0.8f;  // from noticing to the first shot
  float forgetSeconds = 6;       // out of sight this long, it gives up the hunt
  float walkSpeed = 1.8f;
  float runSpeed = 3.8f;
  float turnSpeed = 240;  // degrees per second
  float patrolRadius = 6;
  float attackRange = 30;     // shoots from here on
  float closeRange = 8;       // stops closing in here
  float fireInterval = 1.2f;  // game seconds between shots, roughly
  float damage = 6;           // per hit on the player
  float accuracy = 0.55f;     // chance to hit at close range; falls off with distance

  State state() const { return state_; }
  // The player hit it or a mate nearby: it knows where the player is now.
  void alert();
  // Chance that one shot from distance hits.
  float hitChance(float distance) const;

  void onStart() override;
  void onUpdate() override;

 private:
  Player* target();
  eng::Vec3 eye() const;
  bool sees(const Player& player) const;
  void patrol(float dt);
  void attack(Player& player, float distance, float dt);
  void hunt(float dt);
  // Walks up to step along direction, steering around walls; false when boxed in.
  bool walk(eng::Vec3 direction, float step, float dt);
  bool blocked(eng::Vec3 body, eng::Vec3 way, float step) const;
  // Turns towards point; returns the angle still left, in degrees.
  float turnTowards(eng::Vec3 point, float dt);

  eng::ComponentRef<Player> player_;
  State state_ = State::Patrol;
  bool alerted_ = false;
  eng::Vec3 home_, patrolTarget_, lastKnown_;
  double lastSeenAt_ = 0;
  double nextShotAt_ = 0;
  double patrolWaitUntil_ = 0;
  float detourSide_ = 1;  // which way round it goes past an obstacle
};

// Where an enemy aims at and looks for the player: the player's eye.
eng::Vec3 playerEye(const Player& player);

}  // namespace kit
