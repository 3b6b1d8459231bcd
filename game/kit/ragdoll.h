#pragma once
// An enemy's death as a ragdoll: his one standing body comes apart at the figure's joints into
// head, torso, pelvis, thighs and shins, upper arms and forearms, each a body of its own carrying
// the figure's pieces below its joint and held to the next by a ball joint that turns only as
// that joint does (knees and elbows one way, the spine and the neck a little), so a body folds
// as a body does, from the pose he died in. The killing push lands on the part nearest the point
// struck, so a head shot snaps the head back and a blast throws the whole figure.
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace eng {
class Rigidbody;
}

namespace kit {

class Enemy;

// On a dead enemy's root: the parts its body came apart into, the torso (the root) first.
class Ragdoll : public eng::Behaviour<Ragdoll> {
 public:
  static constexpr std::string_view kTypeName = "Ragdoll";
  static void describe(eng::TypeBuilder<Ragdoll>&) {}

  std::vector<eng::ObjectRef> parts;
};

// Kills the enemy if it still lives (nothing is counted: this is not damage), lets its body
// fall apart into the ragdoll (once), and pushes the part nearest point, or struck when no part
// is nearer (the enemy's own body when null), with force along direction at point.
void ragdollDeath(Enemy& enemy, eng::Rigidbody* struck, float force, eng::Vec3 direction,
                  eng::Vec3 point);

}  // namespace kit
