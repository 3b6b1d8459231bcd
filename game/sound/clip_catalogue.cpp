/*
 * Renders the game's clips into one list: the fixed effects table, a shot per catalogue weapon, an
 * impact per impact family, two footsteps per ground family, then two music loops. Each name and
 * its recipe are made from the same arguments, which keeps them matched. Nothing is cached, so
 * each call synthesises the whole list again.
 */
#include "game/sound/clip_catalogue.h"

#include "game/profile/weapon_catalogue.h"
#include "game/sound/clip_names.h"
#include "game/sound/recipes.h"

namespace sound {

namespace {

struct Effect {
  std::string_view name;
  // A function rather than a finished recipe, so the table stays constexpr and a recipe is built
  // only when the list is.
  Recipe (*recipe)();
};

constexpr Effect kEffects[] = {
    {clips::kButton, recipes::button},
    {clips::kBonus, recipes::bonus},
    {clips::kPowerUp, recipes::powerUp},
    {clips::kHeadShot, recipes::headShot},
    {clips::kReload, recipes::reload},
    {clips::kEmptyClick, recipes::emptyClick},
    {clips::kWeaponSwitch, recipes::weaponSwitch},
    {clips::kGrenadeThrow, recipes::grenadeThrow},
    {clips::kGrenadeBounce, recipes::grenadeBounce},
    {clips::kExplosion, recipes::explosion},
    {clips::kEnemyShot, recipes::enemyShot},
    {clips::kPlayerHurt, recipes::playerHurt},
    {clips::kKillCamFire, recipes::killCamFire},
    {clips::kKillCamHit, recipes::killCamHit},
    {clips::kMissionStart, recipes::missionStart},
    {clips::kMissionComplete, recipes::missionComplete},
    {clips::kMissionFailed, recipes::missionFailed},
};

SynthesisedClip effect(std::string name, const Recipe& recipe) {
  return {std::move(name), Bus::Effects, false, eng::synth::render(recipe)};
}

SynthesisedClip loop(std::string_view name, const Recipe& recipe, float seconds) {
  return {std::string(name), Bus::Music, true, eng::synth::renderLoop(recipe, seconds)};
}

}  // namespace

std::vector<SynthesisedClip> synthesiseClips() {
  std::vector<SynthesisedClip> out;
  for (const Effect& e : kEffects) out.push_back(effect(std::string(e.name), e.recipe()));
  // A catalogue weapon with no voice of its own still gets a clip, made from the plain assault
  // character.
  for (const profile::WeaponEntry& w : profile::allWeapons())
    out.push_back(effect(clips::shot(w.name), recipes::shot(w.name)));
  for (Surface s : impactFamilies()) out.push_back(effect(clips::impact(s), recipes::impact(s)));
  // Takes 0 and 1 give the names ending in _1 and _2.
  for (Surface s : groundFamilies())
    for (int take = 0; take < 2; ++take)
      out.push_back(effect(clips::footstep(s, take), recipes::footstep(s, take)));
  out.push_back(loop(clips::kMenuMusic, recipes::menuMusic(), recipes::kMenuMusicSeconds));
  out.push_back(
      loop(clips::kMissionAmbience, recipes::missionAmbience(), recipes::kAmbienceSeconds));
  return out;
}

}  // namespace sound
