#pragma once
// Physics layers and object tags the kit relies on. Shots, grenades, enemy senses and the kill cam
// all select what they can touch by these, so they live in one place.
#include <cstdint>
#include <string_view>

namespace kit {

namespace layers {

inline constexpr int kLevel = 8;       // ground, walls, buildings, cover
inline constexpr int kPlayer = 9;      // the player's capsule
inline constexpr int kEnemy = 10;      // an enemy's own capsule: it walks, blocks and falls
inline constexpr int kGrenade = 11;    // a thrown grenade
inline constexpr int kKillCam = 12;    // the slow-motion bullet
inline constexpr int kEnemyPart = 13;  // an enemy's body and head: what shots and the bullet strike
inline constexpr int kViewModel = 14;  // the weapon in hand: only the weapon camera draws it
inline constexpr int kWater = 15;    // open water: a wall to walkers alone, off the walkable ground
inline constexpr int kFoliage = 16;  // reed beds: walkers go round them, shots and looks go through

constexpr uint32_t bit(int layer) {
  return 1u << layer;
}

// What the world's cameras draw: everything but the weapon in hand.
inline constexpr uint32_t kWorldView = ~bit(kViewModel);

// What open water and reed beds stop: the player and the soldiers on their feet. Shots, sight,
// thrown grenades and falling bodies pass over the water and through the reeds.
inline constexpr uint32_t kWalkers = bit(kPlayer) | bit(kEnemy);

// What a shot can stop at: the level blocks it, enemy parts take it.
inline constexpr uint32_t kShotMask = bit(kLevel) | bit(kEnemyPart);
// What blocks an enemy's view of the player, and what an enemy's shot can stop at: the level,
// other soldiers, the player.
inline constexpr uint32_t kSightMask = bit(kLevel) | bit(kPlayer) | bit(kEnemyPart);

}  // namespace layers

namespace tags {

inline constexpr std::string_view kFlesh = "Flesh";          // an enemy's hit parts
inline constexpr std::string_view kWeaponCam = "WeaponCam";  // the camera that draws the weapon
inline constexpr std::string_view kMainCamera = "MainCamera";
inline constexpr std::string_view kPlayer = "Player";

}  // namespace tags

}  // namespace kit
