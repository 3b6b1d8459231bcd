#include "game/kit/enemy_role.h"

namespace kit {

const RoleTraits& traitsOf(EnemyRole role) {
  static const RoleTraits table[] = {
      // name     sight view attack close run acc  dmg    gap  burst glint hold guard cover grenades
      // magazine
      {"Rifleman", 60, 75, 55, 8, 3.8f, 1.0f, 0.45f, 1.0f, 3, 0, false, 20, 30, 1, 30},
      {"Marksman", 95, 40, 90, 40, 3.2f, 1.6f, 5.0f, 1.8f, 1, 0.7f, true, 0, 5, 0, 5},
      {"Rusher", 45, 90, 14, 3, 5.5f, 0.8f, 1.5f, 0.8f, 2, 0, false, 500, 0, 0, 30},
  };
  return table[static_cast<int>(role)];
}

}  // namespace kit
