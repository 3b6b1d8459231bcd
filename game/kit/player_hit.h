#pragma once
// The player's damage path into an enemy: a shot on one of its parts, or a grenade blast on the
// whole enemy. The kill is reported first; a head shot is judged after it, on the same hit.
namespace kit {

class Enemy;
class HitPart;
class SlowMotion;

struct PlayerHit {
  float damage = 0;    // before the part's multiplier
  float distance = 0;  // scene units it travelled: from the player's eye, or a blast's centre
  bool explosion = false;
};

struct HitOutcome {
  bool killed = false;             // this hit killed the enemy
  bool reachedKillTarget = false;  // and the mission counted it as the kill that completes it
};

// part is null for a blast. slowMotion, if any, is the effect a head-shot kill may start.
HitOutcome hitEnemy(Enemy& enemy, HitPart* part, const PlayerHit& hit, SlowMotion* slowMotion);

}  // namespace kit
