#pragma once
// One weapon the player can carry. Its object bears the catalogue name ("MP5" ... "MSR", or
// "Grenade"), which picks the profile row that sets its damage, magazine and range at start.
// Fire rate, reload time, spread and zoom are the weapon's handling, authored in the scene.
#include <string_view>

#include "engine/engine.h"

namespace kit {

class Weapon : public eng::Behaviour<Weapon> {
 public:
  static constexpr std::string_view kTypeName = "Weapon";
  static constexpr std::string_view kGrenadeName = "Grenade";
  static void describe(eng::TypeBuilder<Weapon>& t);

  bool haveWeapon = false;  // the player carries it
  int damage = 10;          // per hit
  int bulletsPerClip = 10;
  int bulletsLeft = 10;
  int bulletsToReload = 10;  // rounds a reload puts back
  float range = 50;          // scene units
  int ammo = 0;              // grenades only
  int maxAmmo = 0;

  float fireInterval = 0.1f;  // game seconds between two shots
  float reloadTime = 1.5f;    // game seconds
  float spread = 1.5f;        // degrees off the aim, at most, unzoomed
  float zoomedSpread = 0;     // degrees off the aim while zoomed
  float zoomFieldOfView = 0;  // camera view while zoomed; 0 = this weapon has no zoom
  float force = 30;           // push on an enemy this weapon kills
  eng::ObjectRef aimCamera;   // shots leave from this camera along its view
  // Where the weapon is held, from the weapon camera, while aimed down its sights: the sights on
  // the view's centre line.
  eng::Vec3 sightsAt;

  // 1 to 10 from the catalogue, 0 for the grenade or an unknown name.
  int number() const;
  bool isGrenade() const { return object().name() == kGrenadeName; }
  bool canZoom() const { return zoomFieldOfView > 0; }
  bool reloading() const { return reloading_; }
  // How far the reload in progress has come, 0 to 1; 0 when none runs.
  float reloadProgress() const;
  // Shots that have left the barrel since the scene started.
  int shotsFired() const { return shotsFired_; }
  // Whether fire() would shoot now: loaded, not reloading, the fire interval passed, time running.
  bool readyToFire() const;

  // The normal fire operation: one shot if ready, then a reload once the magazine is empty.
  // zoomed picks the spread. Returns whether a shot left the barrel.
  bool fire(bool zoomed = false);
  // Starts a reload unless one runs or the magazine is full.
  void reload();

  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  static constexpr float kEmptyClickInterval = 0.35f;
  void clickIfEmpty();

  double nextShotAt_ = 0;
  double nextClickAt_ = 0;
  double reloadDoneAt_ = 0;
  bool reloading_ = false;
  int shotsFired_ = 0;
};

}  // namespace kit
