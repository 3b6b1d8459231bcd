#pragma once
// How each of the game's sounds is made. The catalogue (clip_catalogue.h) names and renders them.
#include <string_view>

#include "game/sound/surface_family.h"
#include "game/sound/synth_layers.h"

namespace sound::recipes {

// The menu's stings.
Recipe button();
Recipe bonus();
Recipe powerUp();
Recipe headShot();

// One shot of the named catalogue weapon; each take varies a little in pitch, filter and mix.
Recipe shot(std::string_view weaponName, int take);
Recipe enemyShot(int take);
Recipe reload();
Recipe emptyClick();
Recipe weaponSwitch();
Recipe grenadeThrow();
Recipe grenadeBounce();
Recipe explosion();
Recipe killCamFire();
Recipe killCamHit();

Recipe impact(Surface surface, int take);
Recipe footstep(Surface ground, int take);
Recipe playerHurt();

Recipe missionStart();
Recipe missionComplete();
Recipe missionFailed();

// Loops, each rendered to its own length so it joins without a click.
inline constexpr float kMenuMusicSeconds = 8;
inline constexpr float kAmbienceSeconds = 10;
Recipe menuMusic();
// The named environment's (environment_sounds.h).
Recipe ambience(std::string_view environment);

}  // namespace sound::recipes
