#include "engine/render.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace eng {

void Camera::describe(TypeBuilder<Camera>& t) { t.field("fieldOfView", &Camera::fieldOfView); }

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
  t.field("shape", &MeshRenderer::shape).field("material", &MeshRenderer::material);
  t.property("color", &MeshRenderer::colorText);
}

void ParticleEffect::describe(TypeBuilder<ParticleEffect>& t) {
  t.field("time", &ParticleEffect::time).field("useGameTime", &ParticleEffect::useGameTime);
}

void ParticleEffect::simulate(float seconds, bool withChildren, bool restart) {
  time = restart ? seconds : time + seconds;
  if (!withChildren) return;
  for (Object* child : object().children())
    if (auto* effect = child->get<ParticleEffect>()) effect->simulate(seconds, true, restart);
}

void ParticleEffect::onUpdate() {
  if (useGameTime) time += engine().time().deltaTime();
}

}  // namespace eng
