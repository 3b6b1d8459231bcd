#include "game/shell/destroy_after_time.h"

namespace shell {

void DestroyAfterTime::describe(eng::TypeBuilder<DestroyAfterTime>& t) {
  t.handler("Hide", &DestroyAfterTime::Hide);
}

// Showing a pop-up that is already visible is no activation, so it still hides one second after
// it first appeared.
void DestroyAfterTime::onEnable() {
  invoke(1.0, [self = ref()] { self->Hide(); });
}

void DestroyAfterTime::Hide() {
  object().setActive(false);
}

}  // namespace shell
