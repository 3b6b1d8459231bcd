#include "scenes/game/kill_cam_rig.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "game/common/mesh_piece.h"
#include "game/kit/layers.h"
#include "game/mission/bullet.h"

namespace scenes::game {

namespace {
constexpr float kMass = 0.05f;
constexpr eng::Vec3 kSize{0.05f, 0.05f, 0.2f};
using Shape = eng::MeshRenderer::Shape;
constexpr eng::Color kCopper{0.80f, 0.45f, 0.26f, 1};
constexpr eng::Color kCopperDark{0.6f, 0.32f, 0.18f, 1};
constexpr eng::Color kLead{0.35f, 0.35f, 0.37f, 1};
// The camera rides behind and a little above the bullet, looking past it at the target.
constexpr eng::Vec3 kChaseOffset{0.07f, 0.025f, -0.16f};
constexpr float kStreakLength = 1.5f;
// At a thousandth of normal speed this covers 3 units a second of real time: the few units the
// kill cam shows before the target pass in about a second and a half.
constexpr float kSpeed = 3000;
eng::Object& piece(eng::Engine& engine, eng::Object& parent, const char* name, Shape shape,
                   eng::Vec3 at, eng::Vec3 size, eng::Color color, const char* material) {
  // The round shapes stand along y: turned onto the bullet's z.
  return common::addMeshPiece(engine, parent, name, shape, at, size, color, material, {90, 0, 0});
}

// A copper-jacketed spitzer, nose forward along z: the ogive tapering to its point, the straight
// bearing surface, the boat-tail and the lead-grey base; and the heat it drags behind it through
// the slowed air, hot at the base and cooling along the streak.
void buildBulletLook(eng::Engine& engine, eng::Object& body) {
  constexpr float kCalibre = 0.03f;
  piece(engine, body, "Jacket", Shape::Cylinder, {0, 0, 0}, {kCalibre, 0.07f, kCalibre}, kCopper,
        "Brass");
  piece(engine, body, "Ogive", Shape::Sphere, {0, 0, 0.035f}, {kCalibre, 0.075f, kCalibre}, kCopper,
        "Brass");
  piece(engine, body, "Tip", Shape::Sphere, {0, 0, 0.066f}, {0.008f, 0.02f, 0.008f}, kCopperDark,
        "Brass");
  piece(engine, body, "Cannelure", Shape::Cylinder, {0, 0, -0.012f},
        {kCalibre * 1.02f, 0.004f, kCalibre * 1.02f}, kCopperDark, "Brass");
  piece(engine, body, "BoatTail", Shape::Cylinder, {0, 0, -0.04f},
        {kCalibre * 0.86f, 0.012f, kCalibre * 0.86f}, kCopper, "Brass");
  piece(engine, body, "Base", Shape::Cylinder, {0, 0, -0.047f},
        {kCalibre * 0.72f, 0.003f, kCalibre * 0.72f}, kLead, "Metal");
  const float heat[][3] = {{0.016f, 0.12f, 1}, {0.009f, 0.5f, 0.6f}, {0.004f, kStreakLength, 0.2f}};
  for (const auto& [width, length, warmth] : heat)
    piece(engine, body, "Streak", Shape::Cylinder, {0, 0, -0.05f - length / 2},
          {width, length, width}, {1.0f, 0.45f + 0.25f * warmth, 0.15f + 0.2f * warmth, 1}, "Glow");
}

}  // namespace

eng::ObjectRef buildKillCamBullet(eng::Engine& engine) {
  eng::Object& root = engine.createObject("Bullet");
  root.setLayer(kit::layers::kKillCam);
  root.add<eng::Rigidbody>(kMass);
  root.add<eng::BoxCollider>(kSize);
  root.add<eng::AudioSource>();
  eng::Object& body = engine.createObject("BulletBody", &root);
  buildBulletLook(engine, body);
  eng::Object& cam = engine.createObject("BulletCam", &root);
  cam.transform().setLocalPosition(kChaseOffset);
  auto& camera = cam.add<eng::Camera>();
  camera.depth = 2;  // over the player's view while the bullet flies
  camera.cullingMask = kit::layers::kWorldView;
  camera.nearClip = 0.02f;
  camera.cinematic = true;
  cam.setActive(false);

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
