#include "game/shell/rotate.h"

#include <cmath>

namespace shell {

void Rotate::describe(eng::TypeBuilder<Rotate>& t) {
  t.field("speed", &Rotate::speed);
}

// The roll angle is the innermost of the object's euler angles, so adding to it turns the object
// about its own z axis. Kept within one turn so a long-running spinner does not lose precision.
void Rotate::onUpdate() {
  eng::Transform& transform = object().transform();
  eng::Vec3 euler = transform.localEulerAngles();
  euler.z = std::fmod(euler.z + static_cast<float>(speed), 360.0f);
  transform.setLocalEulerAngles(euler);
}

}  // namespace shell
