#pragma once
// What shots and blasts look like: short-lived particle effects (with a brief light where
// something flashes), each an object of its own that goes once its last particle has died.
#include "engine/engine.h"
#include "game/sound/surface_family.h"

namespace kit::effects {

// A flash at a muzzle pointing along forward, a star with a short light, and with smoke a few
// wisps after it; on layer, so the weapon in hand's flash is drawn by the weapon camera.
void muzzleFlash(eng::Engine& engine, eng::Vec3 muzzle, eng::Vec3 forward, int layer,
                 bool smoke = false);
// A streak of light flying from one point to the other at a bullet's speed.
void tracer(eng::Engine& engine, eng::Vec3 from, eng::Vec3 to);
// A bullet striking a surface of that family: sparks off metal, dust off stone and sand,
// splinters off wood, a puff of snow, a splash of water, a small puff of blood off a body.
void impact(eng::Engine& engine, eng::Vec3 point, eng::Vec3 towardShooter, sound::Surface surface);
// The hole a bullet leaves in the level's surface at point, facing along normal. The level keeps
// the newest few dozen; each fades after a while.
void bulletHole(eng::Engine& engine, eng::Vec3 point, eng::Vec3 normal);

// A mark left on the level (a bullet hole, a blast's burn): it shrinks away over its last
// seconds and is gone after lifetime seconds of game time.
class Mark : public eng::Behaviour<Mark> {
 public:
  static constexpr std::string_view kTypeName = "Mark";
  static void describe(eng::TypeBuilder<Mark>& t) { t.field("age", &Mark::age); }

  float lifetime = 20;
  float fade = 3;
  float age = 0;

  void onStart() override;
  void onUpdate() override;

 private:
  eng::Vec3 size_;
};
// A grenade's burst: a flash, a fireball turning to smoke, sparks, a light, a scorch on the
// ground, and the player's view shaken by how near it was.
void explosion(eng::Engine& engine, eng::Vec3 centre);

// The player's view shaking after a blast nearby. On the main camera.
class CameraShake : public eng::Behaviour<CameraShake> {
 public:
  static constexpr std::string_view kTypeName = "CameraShake";
  static void describe(eng::TypeBuilder<CameraShake>& t) { t.field("scale", &CameraShake::scale); }

  float scale = 1;  // the player's share of every shake, 0 for none

  // strength 1 is a blast at arm's length.
  void shake(float strength);
  void onStart() override;
  void onLateUpdate() override;

 private:
  eng::Vec3 rest_;
  float strength_ = 0;
  float phase_ = 0;
};

}  // namespace kit::effects
