#pragma once
// The two gold packages of the weapon shop's elite page. The shop sells from these and the
// page's captions are written from them, so what a package says is what it gives.
#include <string_view>

namespace armory {

struct WeaponPackage {
  int goldPrice;
  int consumables;  // grenades, and as many health kits
  std::string_view assaultWeapon;
  std::string_view sniperWeapon;
};

inline constexpr WeaponPackage kElitePackage{120, 10, "AK47", "S32A"};
inline constexpr WeaponPackage kLuxuryPackage{300, 30, "C46", "MSR"};

}  // namespace armory
