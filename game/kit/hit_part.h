#pragma once
// A collider of an enemy that shots can strike: the body or the head. It sits on a child of the
// enemy's root, on the enemy-part layer and tagged "Flesh".
#include <string_view>

#include "engine/engine.h"

namespace kit {

class Enemy;

class HitPart : public eng::Behaviour<HitPart> {
 public:
  static constexpr std::string_view kTypeName = "HitPart";
  static void describe(eng::TypeBuilder<HitPart>& t);

  bool head = false;
  float damageMultiplier = 1;    // a head takes more than a body
  bool headShotCounted = false;  // this head has already earned its head-shot kill

  // The enemy this part belongs to: owner, or else the enemy above it.
  Enemy* enemy() const;

  eng::ComponentRef<Enemy> owner;  // kept when the part leaves the enemy, as a ragdoll's head
};

}  // namespace kit
