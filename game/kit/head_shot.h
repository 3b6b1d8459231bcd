#pragma once
// When a hit on an enemy earns a head-shot kill: a shot (not a blast) on a head part, from closer
// than 15 units, that leaves the enemy at 0 hit points or below. Each head counts once.
namespace kit {

class Enemy;
class HitPart;
struct PlayerHit;

inline constexpr float kHeadShotDistance = 15;

bool isHeadShotKill(const HitPart& part, const Enemy& enemy, const PlayerHit& hit);

}  // namespace kit
