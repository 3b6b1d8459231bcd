/*
 * Checks when a weapon fires with no trigger pulled, by watching whether its loaded rounds go
 * down. A case arms the player, draws one weapon, sets up a target and aims at it. The weapon
 * number, the slot it is stored in, the range and the flesh tag all have to fit.
 */
#include "game/kit/automatic_fire.h"

#include <gtest/gtest.h>

#include "kit_scene.h"

namespace {

using kit_test::KitScene;

// Whether the weapon in hand fired by itself at what the crosshair rests on, with no trigger.
struct Case {
  const char* what;
  int primary, secondary, inHand;
  float targetDistance;
  bool flesh;
  bool fires;
};

bool firesByItself(const Case& c) {
  KitScene s;
  s.loadout(c.primary, c.secondary);
  s.holdWeaponKey(c.inHand);
  s.frames(2);
  // Lets go of the weapon key once the draw has had its frames.
  s.holdWeaponKey(0);
  // Off to the side until the player turns to it.
  kit::Enemy& target = s.enemyAt({c.targetDistance * 0.6f, 0, c.targetDistance * 0.8f}, 100000);
  eng::Object& body = target.object();
  // Body and head lose their tags together, so that a hit on either one isn't taken for flesh.
  if (!c.flesh) {
    body.setTag("Untagged");
    body.child("Head")->setTag("Untagged");
  }
  s.frames(1);
  s.aimAt(body.transform().position());
  kit::Weapon& w = *s.weapons().inHand();
  // A fixed range puts the targets at 20 inside and at 60 outside. The factors 0.6 and 0.8 keep
  // the full distance: 20 becomes 12 and 16.
  w.range = 50;
  int loaded = w.bulletsLeft;
  s.frames(3);
  return w.bulletsLeft < loaded;
}

TEST(AutomaticFire, OnlyTheStoredPremiumWeaponInHandFiresAtFleshInRange) {
  const Case cases[] = {
      {"MK16 as primary, in hand", 5, 6, 5, 20, true, true},
      {"DragonOv as secondary, in hand", 1, 9, 9, 20, true, true},
      {"MK16 as primary, sniper in hand", 5, 6, 6, 20, true, false},
      {"DragonOv as secondary, primary in hand", 1, 9, 1, 20, true, false},
      {"MK16 stored as secondary", 1, 5, 5, 20, true, false},
      {"DragonOv stored as primary", 9, 6, 9, 20, true, false},
      {"another weapon", 2, 7, 2, 20, true, false},
      {"target out of range", 5, 6, 5, 60, true, false},
      {"target without flesh", 5, 6, 5, 20, false, false},
  };
  for (const Case& c : cases) EXPECT_EQ(firesByItself(c), c.fires) << c.what;
}

TEST(AutomaticFire, KeepsToTheWeaponsFireRate) {
  KitScene s;
  s.loadout(5, 6);
  s.frames(1);
  kit::Enemy& target = s.enemyAt({9, 0, 12}, 100000);
  s.frames(1);
  s.aimAt(target.object().transform().position());
  kit::Weapon& mk16 = s.weapon(5);
  mk16.fireInterval = 0.5f;
  int loaded = mk16.bulletsLeft;
  s.frames(60);  // one second
  // With 0.5 seconds between shots, one second has room for a shot at the start and one half-way.
  EXPECT_EQ(loaded - mk16.bulletsLeft, 2);
}

}  // namespace
