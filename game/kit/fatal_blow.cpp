/*
 * Sizes a hit to the enemy's remaining hit points and sends it down one of two paths: strike when
 * a part is hit with a gun in hand, otherwise hitEnemy and then ragdollDeath.
 */
#include "game/kit/fatal_blow.h"

#include "engine/physics.h"
#include "game/kit/enemy.h"
#include "game/kit/enemy_ai.h"
#include "game/kit/explosion.h"
#include "game/kit/hierarchy.h"
#include "game/kit/hit_part.h"
#include "game/kit/player.h"
#include "game/kit/player_hit.h"
#include "game/kit/player_weapons.h"
#include "game/kit/queries.h"
#include "game/kit/ragdoll.h"
#include "game/kit/shot.h"
#include "game/kit/slow_motion.h"
#include "game/kit/weapon.h"

namespace kit {

namespace {
constexpr float kDefaultForce = 30;  // a body's throw without a weapon in hand
}  // namespace

bool dealFatalBlow(Player& player, Enemy& enemy, Blow blow, float distance) {
  const bool blast = blow == Blow::Grenade;
  HitPart* part = blast ? nullptr : hitPartOf(enemy, blow == Blow::Head);
  if (!blast && !part) return false;

  const eng::Vec3 eye = playerEye(player);
  const eng::Vec3 point = (part ? part->object() : enemy.object()).transform().position();
  const float multiplier = part ? part->damageMultiplier : 1;
  // Dividing cancels the part's multiplier: 100 hit points and a head multiplier of 2 give 51,
  // worth 102 once doubled. The extra 1 keeps the hit above what is needed despite rounding.
  const PlayerHit hit{enemy.hitPoints / multiplier + 1, distance, blast};
  const auto* inventory = player.sibling<PlayerWeapons>();
  Weapon* hand = inventory ? inventory->inHand() : nullptr;
  if (part && hand && !hand->isGrenade()) {
    strike(*hand, *part, hit, eye, point - eye, point);
    return true;
  }
  SlowMotion* slowMotion = blast ? nullptr : player.sibling<SlowMotion>();
  hitEnemy(enemy, part, hit, slowMotion);
  // True tells the caller that the blow was dealt, even if the enemy is not dead after it.
  if (!enemy.dead()) return true;
  const float force = blast ? Blast{}.force : kDefaultForce;
  eng::Rigidbody* struck = part ? inSelfOrParents<eng::Rigidbody>(part->object()) : nullptr;
  ragdollDeath(enemy, struck, force, point - eye, point);
  return true;
}

}  // namespace kit
