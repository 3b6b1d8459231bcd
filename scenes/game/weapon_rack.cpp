#include "scenes/game/weapon_rack.h"

#include <string_view>

#include "engine/render.h"
#include "game/common/weapon_looks.h"
#include "game/kit/automatic_fire.h"
#include "game/kit/player_weapons.h"
#include "game/kit/weapon.h"
#include "game/kit/weapon_motion.h"
#include "scenes/game/weapon_models.h"

namespace scenes::game {

namespace {

struct Handling {
  std::string_view name;
  // Until the profile's levels apply (a never-seeded profile keeps these): the level-1 stats.
  int damage;
  int magazine;
  float range;
  float fireInterval;
  float reloadTime;
  float spread;
  float zoomedSpread;     // through the scope; aimed down the sights, a share of the hip's instead
  float zoomFieldOfView;  // 0 for the assault weapons, which have no scope
};

// Assault weapons spray; sniper rifles are hopeless from the hip and exact through the scope.
constexpr Handling kRack[] = {
    {"MP5", 30, 20, 50, 0.08f, 1.6f, 2.2f, 0, 0},
    {"AK47", 50, 20, 60, 0.11f, 1.9f, 2.4f, 0, 0},
    {"M4", 120, 20, 65, 0.10f, 1.7f, 1.7f, 0, 0},
    {"C46", 150, 20, 75, 0.12f, 2.0f, 1.5f, 0, 0},
    {"MK16", 200, 20, 100, 0.10f, 1.8f, 1.2f, 0, 0},
    {"AS50", 80, 1, 200, 1.2f, 2.0f, 6, 0.05f, 20},
    {"S32A", 100, 1, 200, 1.1f, 2.0f, 6, 0.05f, 18},
    {"KSR29", 130, 1, 200, 1.3f, 2.2f, 6, 0.04f, 15},
    {"DragonOv", 250, 1, 350, 0.8f, 2.2f, 6, 0.04f, 14},
    {"MSR", 200, 1, 450, 1.5f, 2.4f, 6, 0.03f, 12},
};

// Held low and to the right of the view, turned in so the muzzle reaches towards the crosshair.
constexpr eng::Vec3 kInHand{0.16f, -0.19f, 0.5f};
constexpr eng::Vec3 kInHandAngles{-1, -7, 0};
// Aimed, the rear sight sits this far before the eye.
constexpr float kEyeRelief = 0.24f;
// Aimed down its sights, an assault weapon's shots spread this share of the hip's.
constexpr float kAimedSpreadShare = 0.4f;

}  // namespace

void addWeaponRack(eng::Engine& engine, eng::Object& holder, eng::ObjectRef aimCamera,
                   kit::PlayerWeapons& inventory) {
  auto& motion = holder.add<kit::WeaponMotion>();
  motion.rest = kInHand;
  motion.restAngles = kInHandAngles;
  // Position 0 is the kit's to fill with the carried primary weapon.
  inventory.weapons = {eng::ComponentRef<kit::Weapon>()};

  for (const Handling& h : kRack) {
    eng::Object& object = engine.createObject(std::string(h.name), &holder);
    object.setActive(false);
    auto& weapon = object.add<kit::Weapon>();
    weapon.damage = h.damage;
    weapon.bulletsPerClip = weapon.bulletsLeft = weapon.bulletsToReload = h.magazine;
    weapon.range = h.range;
    weapon.fireInterval = h.fireInterval;
    weapon.reloadTime = h.reloadTime;
    weapon.spread = h.spread;
    weapon.zoomedSpread = h.zoomFieldOfView > 0 ? h.zoomedSpread : h.spread * kAimedSpreadShare;
    if (const common::WeaponLook* look = common::weaponLook(h.name))
      weapon.sightsAt = {0, -look->sightHeight, kEyeRelief - look->rearSight};
    weapon.zoomFieldOfView = h.zoomFieldOfView;
    weapon.aimCamera = aimCamera;
    object.add<kit::AutomaticFire>();
    object.transform().setLocalPosition(kInHand);
    buildWeaponModel(engine, object, h.name);
    inventory.weapons.emplace_back(weapon);
  }

  // Grenades can always be drawn; whether one can be thrown is the stock's business.
  eng::Object& grenadeObject = engine.createObject(std::string(kit::Weapon::kGrenadeName), &holder);
  grenadeObject.setActive(false);  // only the weapon in hand is out
  auto& grenades = grenadeObject.add<kit::Weapon>();
  grenades.haveWeapon = true;
  grenades.aimCamera = aimCamera;
  grenadeObject.transform().setLocalPosition(kInHand);
  buildGrenadeModel(engine, grenadeObject);
  inventory.weapons.emplace_back(grenades);
}

}  // namespace scenes::game
