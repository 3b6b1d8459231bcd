#include "game/kit/soldier_rifle.h"

#include <array>
#include <string_view>

#include "game/common/weapon_looks.h"
#include "game/common/weapon_meshes.h"

namespace kit {

namespace {

using eng::Vec3;

std::string_view weaponOf(RifleKind kind) {
  switch (kind) {
    case RifleKind::Long:
      return "DragonOv";
    case RifleKind::Short:
      return "MP5";
    case RifleKind::Assault:
      break;
  }
  return "AK47";
}

// The weapon's own origin (the top of its pistol grip) sits here on the rifle object, and the
// firing hand's middle a little below it.
constexpr Vec3 kGunAt{0, -0.04f, -0.12f};
constexpr Vec3 kHandBelowGrip{0, -0.04f, 0};

}  // namespace

const RifleHold& holdOf(RifleKind kind) {
  static const std::array<RifleHold, 3> holds = [] {
    std::array<RifleHold, 3> made{};
    for (RifleKind k : {RifleKind::Assault, RifleKind::Long, RifleKind::Short}) {
      const common::WeaponLook* look = common::weaponLook(weaponOf(k));
      if (!look) continue;
      made[size_t(k)] = {kGunAt + kHandBelowGrip, kGunAt + look->frontHand, kGunAt + look->muzzle};
    }
    return made;
  }();
  return holds[size_t(kind)];
}

void buildSoldierRifle(eng::Engine& engine, eng::Object& rifle, RifleKind kind) {
  const common::WeaponLook* look = common::weaponLook(weaponOf(kind));
  if (!look) return;
  eng::Object& gun = engine.createObject("Gun", &rifle);
  gun.transform().setLocalPosition(kGunAt);
  for (const common::WeaponPart& part : look->parts) common::buildWeaponPart(engine, gun, part);
}

}  // namespace kit
