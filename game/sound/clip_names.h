#pragma once
// The names the game plays its sounds by. Every one is synthesised at start-up (clip_catalogue.h).
#include <string>
#include <string_view>

#include "game/sound/surface_family.h"

namespace sound::clips {

// The sound-effect player's four.
inline constexpr std::string_view kButton = "button";
inline constexpr std::string_view kBonus = "bonus";
inline constexpr std::string_view kPowerUp = "powerup";
inline constexpr std::string_view kHeadShot = "headshot";

// The weapon in hand.
inline constexpr std::string_view kReload = "reload";
inline constexpr std::string_view kEmptyClick = "empty_click";
inline constexpr std::string_view kWeaponSwitch = "weapon_switch";
inline constexpr std::string_view kGrenadeThrow = "grenade_throw";
inline constexpr std::string_view kGrenadeBounce = "grenade_bounce";
inline constexpr std::string_view kExplosion = "explosion";

// The world.
inline constexpr std::string_view kEnemyShot = "enemy_shot";
inline constexpr std::string_view kPlayerHurt = "player_hurt";

// The kill cam's bullet.
inline constexpr std::string_view kKillCamFire = "sniper_bullet_fire";
inline constexpr std::string_view kKillCamHit = "sniper_bullet_hit";

// Mission stings.
inline constexpr std::string_view kMissionStart = "mission_start";
inline constexpr std::string_view kMissionComplete = "mission_complete";
inline constexpr std::string_view kMissionFailed = "mission_failed";

// Loops: the menu's music and each environment's ambience.
inline constexpr std::string_view kMenuMusic = "menu_music";
inline constexpr std::string_view kAmbienceNightTown = "ambience_night_town";
inline constexpr std::string_view kAmbienceContainerYard = "ambience_container_yard";
inline constexpr std::string_view kAmbienceSnowBase = "ambience_snow_base";
inline constexpr std::string_view kAmbienceForestOutpost = "ambience_forest_outpost";
inline constexpr std::string_view kAmbienceSwampVillage = "ambience_swamp_village";
inline constexpr std::string_view kAmbienceHarbourDocks = "ambience_harbour_docks";
inline constexpr std::string_view kAmbienceDesertCompound = "ambience_desert_compound";

// "shot_" and the weapon's catalogue name: "shot_MP5".
std::string shot(std::string_view weaponName);

// Surfaces sound alike in families; these pick the family's clip for a named material
// ("Concrete", "Rust", "Skin" ...), with a hard surface for any name not known.
std::string impact(std::string_view material);
// Footsteps alternate between two takes per ground, so a walk does not sound like a clock.
std::string footstep(std::string_view groundMaterial, int step);
std::string impact(Surface family);
std::string footstep(Surface ground, int step);

}  // namespace sound::clips
