#include "game/shell/un_scaled_time.h"

namespace shell {

namespace {
// The effects that simulate(…, withChildren) reaches: the effect and, below it, every child
// that carries one, recursively.
void stopOwnGameTimeAdvance(eng::ParticleEffect& effect) {
  effect.useGameTime = false;
  for (eng::Object* child : effect.object().children())
    if (auto* below = child->get<eng::ParticleEffect>()) stopOwnGameTimeAdvance(*below);
}
}  // namespace

void UnScaledTime::describe(eng::TypeBuilder<UnScaledTime>& t) {
  t.field("lastTime", &UnScaledTime::lastTime).field("particle", &UnScaledTime::particle);
}

// The effect is driven by real time alone: were it also to advance by game time on its own, it
// would run at twice its speed whenever the game runs at normal speed.
void UnScaledTime::onAwake() {
  particle = sibling<eng::ParticleEffect>();
  if (eng::ParticleEffect* effect = particle.get()) stopOwnGameTimeAdvance(*effect);
}

void UnScaledTime::onStart() {
  lastTime = engine().time().realTime();
}

void UnScaledTime::onUpdate() {
  const eng::Time& time = engine().time();
  float elapsed = static_cast<float>(time.realTime()) - static_cast<float>(lastTime);
  if (eng::ParticleEffect* effect = particle.get()) effect->simulate(elapsed, true, false);
  lastTime = time.realTime();
}

}  // namespace shell
