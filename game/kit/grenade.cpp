/*
 * Builds a thrown grenade out of engine components and carries it from the throw to the blast.
 * spawnGrenade assembles the object and sets it moving, onStart arms the fuse, and burst ends it.
 * The fuse length and blast are filled in after the component is added, so the fuse relies on
 * onStart running later than that.
 */
#include "game/kit/grenade.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/effects.h"
#include "game/kit/layers.h"
#include "game/sound/clip_names.h"
#include "game/sound/world_sounds.h"

namespace kit {

namespace {
constexpr float kMass = 0.4f;
constexpr float kAudibleBounceSpeed = 1.5f;  // metres a second
constexpr eng::Vec3 kSize{0.12f, 0.12f, 0.12f};
constexpr eng::Color kOlive{0.30f, 0.35f, 0.20f, 1};
}  // namespace

void Grenade::describe(eng::TypeBuilder<Grenade>& t) {
  t.field("fuseSeconds", &Grenade::fuseSeconds);
}

void Grenade::onStart() {
  invoke(fuseSeconds, [this] { burst(); });
}

// A clank each time it strikes something hard enough to hear, not while it rolls.
void Grenade::onContactBegin(const eng::Contact&) {
  auto* body = sibling<eng::Rigidbody>();
  // At 2 metres a second a contact clanks, at 1 it is silent; without a rigid body there is no
  // sound.
  if (body && body->velocity().length() >= kAudibleBounceSpeed)
    sound::playOn(object(), std::string(sound::clips::kGrenadeBounce));
}

void Grenade::burst() {
  sound::playOn(object(), std::string(sound::clips::kExplosion));
  effects::explosion(engine(), object().transform().position());
  explode(engine(), object().transform().position(), blast);
  // Comes last, because the effect and the blast above read their position from this object.
  engine().destroy(object());
}

eng::Object& spawnGrenade(eng::Engine& engine, eng::Vec3 position, eng::Vec3 velocity,
                          float fuseSeconds, const Blast& blast) {
  eng::Object& object = engine.createObject("ThrownGrenade");
  object.setLayer(layers::kGrenade);
  object.transform().setPosition(position);
  auto& body = object.add<eng::Rigidbody>(kMass);
  object.add<eng::BoxCollider>(kSize);
  object.add<eng::AudioSource>().spatial = true;
  auto& look = object.add<eng::MeshRenderer>();
  look.shape = eng::MeshRenderer::Shape::Sphere;
  look.size = kSize;
  look.color = kOlive;
  look.material = "Metal";
  auto& grenade = object.add<Grenade>();
  grenade.fuseSeconds = fuseSeconds;
  grenade.blast = blast;
  body.setVelocity(velocity);
  return object;
}

}  // namespace kit
