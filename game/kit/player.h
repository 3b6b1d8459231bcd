#pragma once
// The player as the mission sees it: hit points, the weapon in hand, and the root object that
// level setup places on the level's start point. Enemy fire comes in through takeHit.
#include <optional>
#include <string_view>

#include "engine/engine.h"

namespace kit {

class Player : public eng::Behaviour<Player> {
 public:
  static constexpr std::string_view kTypeName = "Player";
  static void describe(eng::TypeBuilder<Player>& t);

  float hitPoints = 100;  // the mission writes these too (health kit, video health)
  float maxHitPoints = 100;

  // Weapon number 1 to 10 in hand; 0 for none or the grenade.
  int weaponInHand() const;
  bool alive() const { return hitPoints >= 1; }

  // A hit of damage points, fired from a point in the world when one is known. A player already
  // below 1 hit point takes no more; the hit that brings the player below 1 is fatal.
  void takeHit(float damage, std::optional<eng::Vec3> from = std::nullopt);

  // For the HUD, in real seconds: the last hit taken and where it came from, and the last time
  // one of the player's shots struck an enemy.
  struct TakenHit {
    std::optional<eng::Vec3> from;
    double at = 0;
  };
  std::optional<TakenHit> lastHitTaken;
  std::optional<double> lastStrikeAt;
};

}  // namespace kit
