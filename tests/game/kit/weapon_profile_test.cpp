/*
 * Checks how stored upgrade levels and the grenade count become a weapon's stats. The object's
 * name selects its stats and also prefixes its preference keys; a level from 1 to 5 sets its stat,
 * and any other level leaves the scene's value. Most tests apply the profile directly, and the
 * last one shows it happening by itself on the weapon's first frame.
 */
#include "game/kit/weapon_profile.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "game/kit/weapon.h"
#include "game/profile/keys.h"

namespace {

// These defaults differ from the upgraded values the tests expect, so a stat still at 7, 9 or 33
// was not touched by the profile.
struct Configured {
  int damage = 7, magazine = 9;
  float range = 33;
};

// A weapon object of that name with the scene's own values, as the profile finds it.
kit::Weapon& sceneWeapon(eng::Engine& engine, const std::string& name, Configured c = {}) {
  auto& w = engine.createObject(name).add<kit::Weapon>();
  w.damage = c.damage;
  w.bulletsPerClip = w.bulletsLeft = w.bulletsToReload = c.magazine;
  w.range = c.range;
  return w;
}

void setLevels(eng::PrefStore& prefs, const std::string& name, int damage, int bullets, int range) {
  prefs.setInt(name + "DAMAGELEVEL", damage);
  prefs.setInt(name + "BULLETSLEVEL", bullets);
  prefs.setInt(name + "RANGELEVEL", range);
}

TEST(WeaponProfile, UpgradeLevelsSetDamageMagazineAndRange) {
  struct Case {
    const char* name;
    int damageLevel, bulletsLevel, rangeLevel;
    int damage, magazine;
    float range;
  };
  // Each stat follows its own level: the AK47 at levels 4, 3 and 5 gets damage 150, 30 rounds and
  // range 100.
  const Case cases[] = {
      {"MP5", 1, 1, 1, 30, 20, 50},    {"AK47", 4, 3, 5, 150, 30, 100},
      {"MK16", 5, 5, 2, 300, 40, 110}, {"AS50", 1, 1, 1, 80, 1, 200},
      {"KSR29", 3, 4, 4, 200, 4, 400}, {"DragonOv", 5, 2, 5, 450, 2, 600},
      {"MSR", 2, 5, 4, 300, 5, 750},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Engine engine;
    setLevels(engine.prefs(), c.name, c.damageLevel, c.bulletsLevel, c.rangeLevel);
    kit::Weapon& w = sceneWeapon(engine, c.name);
    kit::applyProfileStats(w, engine.prefs());
    EXPECT_EQ(w.damage, c.damage);
    EXPECT_EQ(w.bulletsPerClip, c.magazine);
    EXPECT_EQ(w.bulletsLeft, c.magazine);
    EXPECT_EQ(w.bulletsToReload, c.magazine);
    EXPECT_FLOAT_EQ(w.range, c.range);
  }
}

TEST(WeaponProfile, ALevelOutsideOneToFiveKeepsThatStatAsTheSceneConfiguredIt) {
  eng::Engine engine;
  setLevels(engine.prefs(), "M4", 0, 6, 3);  // never seeded damage, impossible magazine
  kit::Weapon& w = sceneWeapon(engine, "M4");
  kit::applyProfileStats(w, engine.prefs());
  EXPECT_EQ(w.damage, 7);
  EXPECT_EQ(w.bulletsPerClip, 9);
  EXPECT_EQ(w.bulletsLeft, 9);
  EXPECT_FLOAT_EQ(w.range, 90);  // the one valid level still applies
}

TEST(WeaponProfile, AnObjectOutsideTheCatalogueKeepsItsValues) {
  eng::Engine engine;
  // Names match by case, so even top levels stored under "mp5" change nothing.
  setLevels(engine.prefs(), "mp5", 5, 5, 5);
  kit::Weapon& w = sceneWeapon(engine, "mp5");
  kit::applyProfileStats(w, engine.prefs());
  EXPECT_EQ(w.damage, 7);
  EXPECT_FLOAT_EQ(w.range, 33);
}

TEST(WeaponProfile, TheGrenadeWeaponHoldsTheStoredGrenades) {
  eng::Engine engine;
  engine.prefs().setInt(profile::keys::Grenade, 4);
  kit::Weapon& w = sceneWeapon(engine, "Grenade");
  kit::applyProfileStats(w, engine.prefs());
  EXPECT_EQ(w.ammo, 4);
  EXPECT_EQ(w.maxAmmo, 4);
  EXPECT_EQ(w.damage, 7);
}

TEST(WeaponProfile, StatsApplyWhenTheWeaponStarts) {
  eng::Engine engine;
  setLevels(engine.prefs(), "C46", 2, 2, 2);
  kit::Weapon& w = sceneWeapon(engine, "C46");
  // Adding the component changes nothing yet; the first frame replaces the scene's values.
  EXPECT_EQ(w.damage, 7);
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(w.damage, 180);
  EXPECT_EQ(w.bulletsLeft, 25);
}

}  // namespace
