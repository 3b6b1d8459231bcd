/*
 * Builds the whole clip list by rendering recipes to samples: first the fixed table of effects,
 * then the shots, impacts and footsteps, and last the looped music and ambiences. Each clip passes
 * through levelled(), which picks the renderer and brings the samples to the target of the clip's
 * group. Weapons, surfaces and environments come from their own lists, so the clips follow those
 * lists.
 */
#include "game/sound/clip_catalogue.h"

#include <functional>

#include "engine/clip_levelling.h"
#include "game/profile/weapon_catalogue.h"
#include "game/sound/clip_names.h"
#include "game/sound/environment_sounds.h"
#include "game/sound/recipes.h"

namespace sound {

namespace {

struct Effect {
  std::string_view name;
  Group group;
  Recipe (*recipe)();
};

constexpr Effect kEffects[] = {
    {clips::kButton, Group::Interface, recipes::button},
    {clips::kBonus, Group::Interface, recipes::bonus},
    {clips::kPowerUp, Group::Interface, recipes::powerUp},
    {clips::kHeadShot, Group::Cues, recipes::headShot},
    {clips::kReload, Group::Handling, recipes::reload},
    {clips::kEmptyClick, Group::Cues, recipes::emptyClick},
    {clips::kWeaponSwitch, Group::Handling, recipes::weaponSwitch},
    {clips::kGrenadeThrow, Group::Handling, recipes::grenadeThrow},
    {clips::kGrenadeBounce, Group::Handling, recipes::grenadeBounce},
    {clips::kExplosion, Group::Blasts, recipes::explosion},
    {clips::kPlayerHurt, Group::Cues, recipes::playerHurt},
    {clips::kKillCamFire, Group::Blasts, recipes::killCamFire},
    {clips::kKillCamHit, Group::Blasts, recipes::killCamHit},
    {clips::kMissionStart, Group::Interface, recipes::missionStart},
    {clips::kMissionComplete, Group::Interface, recipes::missionComplete},
    {clips::kMissionFailed, Group::Interface, recipes::missionFailed},
};

// Shots and bullet strikes come in takes that differ a little in pitch, filter and layer mix.
constexpr int kShotTakes = 3;
constexpr int kImpactTakes = 2;

// loopSeconds counts only when loop is set; one-shots pass 0. The loop flag also goes to the
// levelling, so it must match how the samples were rendered.
eng::synth::Pcm levelled(const Recipe& recipe, Group group, bool loop, float loopSeconds) {
  eng::synth::Pcm pcm =
      loop ? eng::synth::renderLoop(recipe, loopSeconds) : eng::synth::render(recipe);
  eng::synth::levelClip(pcm.samples, groupSound(group).target, loop);
  return pcm;
}

// Calls recipe with 0 to takes - 1 and levels each result separately, so takes with different
// layer mixes still aim at the same group target.
SynthesisedClip effect(std::string name, Group group, int takes,
                       const std::function<Recipe(int)>& recipe) {
  SynthesisedClip clip{std::move(name), group, false, {}};
  for (int take = 0; take < takes; ++take)
    clip.takes.push_back(levelled(recipe(take), group, false, 0));
  return clip;
}

SynthesisedClip loop(std::string_view name, Group group, const Recipe& recipe, float seconds) {
  return {std::string(name), group, true, {levelled(recipe, group, true, seconds)}};
}

}  // namespace

std::vector<SynthesisedClip> synthesiseClips() {
  std::vector<SynthesisedClip> out;
  // The table's recipes take no take number, so each gets a single take. The lambdas here capture
  // by reference, which works because effect() calls them before it returns; one kept for later
  // would dangle.
  for (const Effect& e : kEffects)
    out.push_back(effect(std::string(e.name), e.group, 1, [&](int) { return e.recipe(); }));
  out.push_back(
      effect(std::string(clips::kEnemyShot), Group::Gunfire, kShotTakes, recipes::enemyShot));
  for (const profile::WeaponEntry& w : profile::allWeapons())
    out.push_back(effect(clips::shot(w.name), Group::Gunfire, kShotTakes,
                         [&](int take) { return recipes::shot(w.name, take); }));
  for (Surface s : impactFamilies())
    out.push_back(effect(clips::impact(s), Group::Impacts, kImpactTakes,
                         [&](int take) { return recipes::impact(s, take); }));
  // Unlike shots, the two footstep variants are separate clips with one take each, because the
  // step number helps choose the name.
  for (Surface s : groundFamilies())
    for (int take = 0; take < 2; ++take)
      out.push_back(effect(clips::footstep(s, take), Group::Footsteps, 1,
                           [&](int) { return recipes::footstep(s, take); }));
  out.push_back(
      loop(clips::kMenuMusic, Group::Music, recipes::menuMusic(), recipes::kMenuMusicSeconds));
  // The clip is named by e.ambience but its recipe is looked up by e.environment; an environment
  // the recipes don't know gets the first voice, Night Town's.
  for (const EnvironmentSound& e : environmentSounds())
    out.push_back(loop(e.ambience, Group::Ambience, recipes::ambience(e.environment),
                       recipes::kAmbienceSeconds));
  return out;
}

}  // namespace sound
