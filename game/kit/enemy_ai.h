#pragma once
// An enemy's behaviour: it patrols around where it was brought in, notices the player it can see
// (in front of it, or close by in any direction), closes in and shoots with limited accuracy,
// and hunts the last place it saw the player for a while after losing sight. A hit from the
// player on it or on a mate nearby tells it where the player is. It walks on the level's
// navigation mesh, round walls and up steps; without walkable ground under it, it holds its place.
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace kit {

class NavMesh;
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
  const NavMesh* navMesh() const;
  eng::Vec3 feet() const;
  void placeFeet(eng::Vec3 ground);
  // Walks up to step along its route to goal (a body centre); false when it finds no way.
  bool walkTo(eng::Vec3 goal, float step, float dt);
  // Turns towards point; returns the angle still left, in degrees.
  float turnTowards(eng::Vec3 point, float dt);

  eng::ComponentRef<Player> player_;
  State state_ = State::Patrol;
  bool alerted_ = false;
  eng::Vec3 home_, patrolTarget_, lastKnown_;
  double lastSeenAt_ = 0;
  double nextShotAt_ = 0;
  double patrolWaitUntil_ = 0;
  std::vector<eng::Vec3> route_;  // corners still ahead, feet on the mesh
  eng::Vec3 routeGoal_;
  double repathAt_ = 0;
};

// Where an enemy aims at and looks for the player: the player's eye.
eng::Vec3 playerEye(const Player& player);

}  // namespace kit
