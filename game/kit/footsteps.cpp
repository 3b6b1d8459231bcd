#include "game/kit/footsteps.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/hierarchy.h"
#include "game/kit/layers.h"
#include "game/kit/player_controller.h"
#include "game/sound/clip_names.h"
#include "game/sound/world_sounds.h"

namespace kit {

namespace {
constexpr float kTeleport = 1.0f;   // metres in one frame: the player was placed, not walking
constexpr float kFeetProbe = 3.0f;  // how far below the body's centre the ground is looked for
}  // namespace

void Footsteps::describe(eng::TypeBuilder<Footsteps>& t) {
  t.field("stride", &Footsteps::stride);
}

void Footsteps::onUpdate() {
  eng::Vec3 at = object().transform().position();
  eng::Vec3 moved{at.x - last_.x, 0, at.z - last_.z};
  bool first = !placed_;
  last_ = at;
  placed_ = true;
  float step = moved.length();
  if (first || step > kTeleport || engine().time().timeScale() <= 0) return;
  // Standing still, with no step owed, there is nothing to hear: the ground is not looked for.
  if (step == 0 && walked_ < stride) return;
  const PlayerController* controller = sibling<PlayerController>();
  if (!controller || !controller->grounded()) return;
  walked_ += step;
  if (walked_ < stride) return;
  walked_ -= stride;
  sound::playOn(object(), sound::clips::footstep(groundMaterial(), step_++));
}

std::string Footsteps::groundMaterial() const {
  auto below = eng::raycast(engine(), object().transform().position(), {0, -1, 0}, kFeetProbe,
                            layers::bit(layers::kLevel), eng::ObjectRef(object()));
  eng::Object* ground = below ? below->object.get() : nullptr;
  const eng::MeshRenderer* look = ground ? inSelfOrParents<eng::MeshRenderer>(*ground) : nullptr;
  return look ? look->material : std::string();
}

}  // namespace kit
