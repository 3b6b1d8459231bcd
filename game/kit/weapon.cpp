/*
 * Runs one weapon's magazine against the game clock. A shot spends a round and sets the earliest
 * time for the next; the last round starts a reload, and a later update refills the magazine once
 * its time has come. The deadlines are absolute game times, and reloadDoneAt_ counts only while
 * reloading_ is set, the flag that also holds back fire.
 */
#include "game/kit/weapon.h"

#include <algorithm>

#include "game/kit/shot.h"
#include "game/kit/weapon_profile.h"
#include "game/profile/weapon_catalogue.h"
#include "game/sound/clip_names.h"
#include "game/sound/world_sounds.h"

namespace kit {

void Weapon::describe(eng::TypeBuilder<Weapon>& t) {
  t.field("haveWeapon", &Weapon::haveWeapon)
      .field("damage", &Weapon::damage)
      .field("bulletsPerClip", &Weapon::bulletsPerClip)
      .field("bulletsLeft", &Weapon::bulletsLeft)
      .field("bulletsToReload", &Weapon::bulletsToReload)
      .field("range", &Weapon::range)
      .field("ammo", &Weapon::ammo)
      .field("maxAmmo", &Weapon::maxAmmo)
      .field("fireInterval", &Weapon::fireInterval)
      .field("reloadTime", &Weapon::reloadTime)
      .field("spread", &Weapon::spread)
      .field("zoomedSpread", &Weapon::zoomedSpread)
      .field("zoomFieldOfView", &Weapon::zoomFieldOfView)
      .field("force", &Weapon::force)
      .field("aimCamera", &Weapon::aimCamera);
  t.property("reloading", &Weapon::reloading);
}

int Weapon::number() const {
  const profile::WeaponEntry* entry = profile::findWeapon(object().name());
  return entry ? entry->number : 0;
}

float Weapon::reloadProgress() const {
  if (!reloading_ || reloadTime <= 0) return 0;
  // With 0.6 seconds left of a 1.5 second reload this gives 1 - 0.4 = 0.6. The clamp covers a
  // reload already due that no update has finished yet.
  const double left = reloadDoneAt_ - engine().time().gameTime();
  return std::clamp(1 - float(left / reloadTime), 0.f, 1.f);
}

bool Weapon::readyToFire() const {
  const eng::Time& time = engine().time();
  // A frozen mission (pause, result panels) takes no shots, held trigger or not.
  return !isGrenade() && !reloading_ && bulletsLeft > 0 && time.timeScale() > 0 &&
         time.gameTime() >= nextShotAt_;
}

bool Weapon::fire(bool zoomed) {
  if (!readyToFire()) {
    clickIfEmpty();
    return false;
  }
  --bulletsLeft;
  // Counted before shoot, which reads the count to pick tracers: an automatic's first shot makes
  // it 1, and 1 % 3 == 1 draws one.
  ++shotsFired_;
  nextShotAt_ = engine().time().gameTime() + fireInterval;
  sound::playOn(object(), sound::clips::shot(object().name()));
  shoot(*this, zoomed ? zoomedSpread : spread);
  if (bulletsLeft <= 0) reload();
  return true;
}

void Weapon::reload() {
  if (isGrenade() || reloading_ || bulletsLeft >= bulletsPerClip) return;
  reloading_ = true;
  reloadDoneAt_ = engine().time().gameTime() + reloadTime;
  sound::playOn(object(), std::string(sound::clips::kReload));
}

// A trigger pulled on an empty chamber (the magazine out for a reload) clicks, once per pull of
// a held trigger's fire interval rather than every frame.
void Weapon::clickIfEmpty() {
  const eng::Time& time = engine().time();
  if (isGrenade() || !reloading_ || time.timeScale() <= 0 || time.gameTime() < nextClickAt_) return;
  // At a fire interval of 0.1 the 0.35 floor sets the pace of the clicks.
  nextClickAt_ = time.gameTime() + std::max(fireInterval, kEmptyClickInterval);
  sound::playOn(object(), std::string(sound::clips::kEmptyClick));
}

void Weapon::onStart() {
  applyProfileStats(*this, engine().prefs());
}

// Drawing an empty weapon starts its reload; putting it away drops a reload in progress.
void Weapon::onEnable() {
  if (bulletsLeft <= 0) reload();
}

void Weapon::onDisable() {
  // Rounds go in only when a reload ends, so one dropped here leaves bulletsLeft as it was.
  reloading_ = false;
}

void Weapon::onUpdate() {
  if (!reloading_ || engine().time().gameTime() < reloadDoneAt_) return;
  reloading_ = false;
  // With 4 of 10 left and 10 to put back, min(10, 14) stops at a full 10.
  bulletsLeft = std::min(bulletsPerClip, bulletsLeft + bulletsToReload);
}

}  // namespace kit
