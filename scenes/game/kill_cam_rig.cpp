#include "scenes/game/kill_cam_rig.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/layers.h"
#include "game/mission/bullet.h"

namespace scenes::game {

namespace {
constexpr float kMass = 0.05f;
constexpr eng::Vec3 kSize{0.05f, 0.05f, 0.2f};
constexpr eng::Color kBrass{0.78f, 0.62f, 0.25f, 1};
// The camera rides behind and a little above the bullet, looking past it at the target.
constexpr eng::Vec3 kChaseOffset{0, 0.08f, -0.6f};
constexpr float kStreakLength = 1.5f;
// At a thousandth of normal speed this covers 3 units a second of real time: the few units the
// kill cam shows before the target pass in about a second and a half.
constexpr float kSpeed = 3000;
}  // namespace

eng::ObjectRef buildKillCamBullet(eng::Engine& engine) {
  eng::Object& root = engine.createObject("Bullet");
  root.setLayer(kit::layers::kKillCam);
  root.add<eng::Rigidbody>(kMass);
  root.add<eng::BoxCollider>(kSize);
  root.add<eng::AudioSource>();
  eng::Object& body = engine.createObject("BulletBody", &root);
  auto& look = body.add<eng::MeshRenderer>();
  look.size = kSize;
  look.color = kBrass;
  look.material = "Brass";
  eng::Object& cam = engine.createObject("BulletCam", &root);
  cam.transform().setLocalPosition(kChaseOffset);
  auto& camera = cam.add<eng::Camera>();
  camera.depth = 2;  // over the player's view while the bullet flies
  camera.cullingMask = kit::layers::kWorldView;
  camera.nearClip = 0.02f;
  cam.setActive(false);
  // The streak the bullet draws behind it through the slowed air.
  eng::Object& streak = engine.createObject("Streak", &body);
  streak.transform().setLocalEulerAngles({90, 0, 0});
  streak.transform().setLocalPosition({0, 0, -kStreakLength / 2});
  auto& glow = streak.add<eng::MeshRenderer>();
  glow.shape = eng::MeshRenderer::Shape::Cylinder;
  glow.size = {0.012f, kStreakLength, 0.012f};
  glow.color = {1.0f, 0.85f, 0.55f, 1};
  glow.material = "Glow";

  auto& bullet = root.add<mission::Bullet>();
  bullet.speed = kSpeed;
  bullet.bulletBody = body;
  bullet.bulletCam = cam;
  bullet.fire = "sniper_bullet_fire";
  bullet.hit = "sniper_bullet_hit";
  root.setActive(false);
  return root;
}

}  // namespace scenes::game
