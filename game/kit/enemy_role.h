#pragma once
// The three kinds of soldier a squad is made of, and what sets them apart, in one table: a
// rifleman fights at mid range in bursts, a marksman sees far and fires slow, accurate single
// shots after a glint of his scope gives him away, a rusher runs in and fires short bursts close.
// Riflemen fight from cover near their post; a marksman takes it only right beside his.
#include <string_view>

namespace kit {

enum class EnemyRole { Rifleman, Marksman, Rusher };

struct RoleTraits {
  std::string_view name;
  float sightRange;   // scene units, in clear daylight
  float viewAngle;    // degrees either side of its facing
  float attackRange;  // it shoots from here on
  float closeRange;   // it stops closing in here
  float runSpeed;
  float accuracyScale;  // on the level's accuracy
  float damageScale;    // on the level's damage per hit
  float intervalScale;  // on the level's time between bursts
  int burst;            // shots per trigger pull
  float glintSeconds;   // the scope's glint shows this long before each shot (0: none)
  bool holdsPosition;   // fights from where it first sees the player
  float guardRadius;    // goes after the player no farther than this from its post
  float coverRadius;    // takes cover within this of its post (0: fights in the open)
  int grenades;         // for a player who camps in one place
  int magazine;         // rounds between reloads
};

const RoleTraits& traitsOf(EnemyRole role);

}  // namespace kit
