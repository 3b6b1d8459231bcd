#include "scenes/game/player_rig.h"

#include "engine/physics.h"
#include "game/controls/player_actions.h"
#include "game/kit/effects.h"
#include "game/kit/footsteps.h"
#include "game/kit/grenade_throw.h"
#include "game/kit/kill_cam.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"
#include "game/kit/player_controller.h"
#include "game/kit/player_weapons.h"
#include "game/kit/slow_motion.h"
#include "game/kit/weapon_controls.h"
#include "scenes/game/weapon_rack.h"

namespace scenes::game {

namespace {
constexpr float kMass = 75;
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
constexpr eng::Vec3 kEye{0, 0.7f, 0};  // above the capsule's centre
constexpr eng::Color kWeaponNightFill{0.55f, 0.58f, 0.66f, 1};
constexpr float kWeaponFieldOfView = 55;  // the weapon keeps its size when the scope zooms
}  // namespace

PlayerRig buildPlayerRig(eng::Engine& engine) {
  eng::Object& root = engine.createObject("Player");
  root.setLayer(kit::layers::kPlayer);
  root.setTag(std::string(kit::tags::kPlayer));
  root.transform().setPosition({0, kHeight / 2, 0});
  auto& body = root.add<eng::Rigidbody>(kMass);
  body.setFreezeRotation(true);
  root.add<eng::CapsuleCollider>(kRadius, kHeight);

  eng::Object& view = engine.createObject("View", &root);
  eng::Object& mainCamera = engine.createObject("MainCamera", &view);
  mainCamera.setTag(std::string(kit::tags::kMainCamera));
  mainCamera.transform().setLocalPosition(kEye);
  auto& camera = mainCamera.add<eng::Camera>();
  camera.cullingMask = kit::layers::kWorldView;
  mainCamera.add<eng::AudioListener>();
  mainCamera.add<kit::effects::CameraShake>();  // a blast nearby shakes the view
  // The weapon in hand is drawn over the world, never into a wall in front of it, and in clear
  // air: fog thick enough to hide the enemies must not hide the gun.
  eng::Object& weaponCamera = engine.createObject("WeaponCamera", &mainCamera);
  weaponCamera.setTag(std::string(kit::tags::kWeaponCam));
  auto& weaponView = weaponCamera.add<eng::Camera>();
  weaponView.depth = 1;
  weaponView.clearMode = eng::Camera::ClearMode::DepthOnly;
  weaponView.cullingMask = kit::layers::bit(kit::layers::kViewModel);
  weaponView.fieldOfView = kWeaponFieldOfView;
  weaponView.nearClip = 0.01f;
  weaponView.farClip = 10;
  weaponView.fog = false;
  // At night the gun has a cool fill of its own: the moon and the night's sky alone leave it a
  // black shape.
  weaponView.nightFill = kWeaponNightFill;
  weaponView.nightFillIntensity = 4;

  root.add<controls::PlayerActions>();
  auto& player = root.add<kit::Player>();
  auto& inventory = root.add<kit::PlayerWeapons>();
  addWeaponRack(engine, weaponCamera, mainCamera, inventory);
  auto& controller = root.add<kit::PlayerController>();
  controller.view = view;
  controller.eye = mainCamera;
  auto& controls = root.add<kit::WeaponControls>();
  controls.mainCamera = camera;
  controls.fieldOfView = camera.fieldOfView;
  root.add<kit::GrenadeThrow>().throwFrom = mainCamera;
  root.add<kit::SlowMotion>();
  root.add<kit::KillCam>();
  root.add<eng::AudioSource>();  // the player's own sounds: weapons in hand, throws, footsteps,
                                 // hurt
  root.add<kit::Footsteps>();
  return {player, mainCamera, weaponCamera};
}

}  // namespace scenes::game
