/*
 * Turns a throw request into a flying grenade and keeps the stored stock, the inventory and the
 * HUD in step with it. A refused request changes nothing.
 */
#include "game/kit/grenade_throw.h"

#include <algorithm>

#include "game/kit/game_calls.h"
#include "game/kit/grenade.h"
#include "game/kit/player_weapons.h"
#include "game/profile/keys.h"
#include "game/sound/clip_names.h"
#include "game/sound/world_sounds.h"

namespace kit {

namespace {
// Far enough ahead of the eye to clear the thrower's own capsule.
constexpr float kReleaseAhead = 0.8f;
}  // namespace

void GrenadeThrow::describe(eng::TypeBuilder<GrenadeThrow>& t) {
  t.field("throwFrom", &GrenadeThrow::throwFrom)
      .field("throwSpeed", &GrenadeThrow::throwSpeed)
      .field("lift", &GrenadeThrow::lift)
      .field("interval", &GrenadeThrow::interval)
      .field("fuseSeconds", &GrenadeThrow::fuseSeconds);
}

bool GrenadeThrow::throwOne() {
  eng::PrefStore& prefs = engine().prefs();
  const eng::Time& time = engine().time();
  int stock = prefs.getInt(profile::keys::Grenade);
  // A frozen game refuses throws as well. The next throw time is in game seconds: after a throw at
  // 10 with an interval of 1, the next is allowed from 11.
  if (stock < 1 || time.timeScale() <= 0 || time.gameTime() < nextThrowAt_) return false;
  nextThrowAt_ = time.gameTime() + interval;

  const eng::Object* eye = throwFrom.get();
  const eng::Transform& from = eye ? eye->transform() : object().transform();
  eng::Vec3 aim = from.forward();
  // With a level aim and the default values the grenade leaves at 14 forwards and 4 upwards.
  spawnGrenade(engine(), from.position() + aim * kReleaseAhead,
               aim * throwSpeed + eng::Vec3{0, lift, 0}, fuseSeconds, blast);

  if (auto* inventory = sibling<PlayerWeapons>())
    if (Weapon* grenades = inventory->grenade(); grenades && grenades->isGrenade())
      grenades->ammo = std::max(0, grenades->ammo - 1);
  // Stored before the mission is told, so a count read from the store during that call is already
  // the new one.
  prefs.setInt(profile::keys::Grenade, stock - 1);
  calls::grenadesChanged();
  sound::playOn(object(), std::string(sound::clips::kGrenadeThrow));
  return true;
}

}  // namespace kit
