/*
 * Takes hits on the player: damage comes off, the hit is recorded for the HUD, then it is heard
 * and reported to the mission, with the death reported last.
 */
#include "game/kit/player.h"

#include <algorithm>

#include "game/kit/game_calls.h"
#include "game/kit/player_weapons.h"
#include "game/sound/clip_names.h"
#include "game/sound/world_sounds.h"

namespace kit {

void Player::describe(eng::TypeBuilder<Player>& t) {
  t.field("hitPoints", &Player::hitPoints).field("maxHitPoints", &Player::maxHitPoints);
  t.property("weaponInHand", &Player::weaponInHand);
}

int Player::weaponInHand() const {
  const PlayerWeapons* weapons = sibling<PlayerWeapons>();
  return weapons ? weapons->weaponInHand() : 0;
}

void Player::takeHit(float damage, std::optional<eng::Vec3> from) {
  // A hit after death ends here, so neither the hurt sound nor the death report repeats.
  if (hitPoints < 1) return;
  // However hard the hit, the health shown stops at nothing.
  hitPoints = std::max(0.f, hitPoints - damage);
  lastHitTaken = TakenHit{from, engine().time().realTime()};
  sound::playOn(object(), std::string(sound::clips::kPlayerHurt));
  calls::playerHealthChanged(hitPoints);
  // The limit is 1, as in alive(): 100 points less 99.5 leaves 0.5, already a death.
  if (hitPoints < 1) calls::playerDied(*this);
}

}  // namespace kit
