#include "game/armory/weapon_stats_display.h"

#include <gtest/gtest.h>

#include "game/profile/keys.h"
#include "game/profile/weapon_catalogue.h"
#include "game/profile/weapon_stats.h"

namespace armory {
namespace {

struct WeaponStatsDisplayTest : ::testing::Test {
  eng::Engine engine;
  WeaponStatsDisplay* display = nullptr;

  WeaponStatsDisplayTest() {
    eng::Object& object = engine.createObject("Stats");
    display = &object.add<WeaponStatsDisplay>();
    for (int i = 0; i < 3; ++i) {
      eng::Object& row = engine.createObject("Row" + std::to_string(i), &object);
      display->nowBars.emplace_back(engine.createObject("Now", &row).add<eng::Image>());
      display->nextBars.emplace_back(engine.createObject("Next", &row).add<eng::Image>());
      display->figures.emplace_back(engine.createObject("Figure", &row).add<eng::Text>());
    }
  }
  void show(const char* weapon, int damageLevel) {
    engine.prefs().setString(profile::keys::SelectedWeaponForUpgrade, weapon);
    engine.prefs().setInt(profile::upgradeLevelKey(weapon, profile::UpgradeStat::Damage),
                          damageLevel);
    engine.runFrame(1.0 / 60);
  }
  std::string figure(int stat) { return display->figures[stat]->text; }
};

// The bars measure against the class's best weapon fully upgraded; the next step shows beside.
TEST_F(WeaponStatsDisplayTest, ShowsTheStatNowAndAfterTheNextStep) {
  float best = 0;
  for (const profile::WeaponEntry& w : profile::allWeapons())
    if (w.weaponClass == profile::WeaponClass::Assault)
      best = std::max(best, float(*profile::weaponDamage(w.name, 5)));
  show("AK47", 2);
  const int now = *profile::weaponDamage("AK47", 2), next = *profile::weaponDamage("AK47", 3);
  EXPECT_EQ(figure(0), std::to_string(now) + " > " + std::to_string(next));
  EXPECT_FLOAT_EQ(display->nowBars[0]->fillAmount(), now / best);
  EXPECT_FLOAT_EQ(display->nextBars[0]->fillAmount(), next / best);
  // Magazine and range were never written: they read as the first level.
  EXPECT_EQ(figure(1), std::to_string(*profile::weaponMagazine("AK47", 1)) + " > " +
                           std::to_string(*profile::weaponMagazine("AK47", 2)));

  show("AK47", 5);  // no step left: the figure alone, the next bar no longer than the stat's
  EXPECT_EQ(figure(0), std::to_string(*profile::weaponDamage("AK47", 5)));
  EXPECT_FLOAT_EQ(display->nextBars[0]->fillAmount(), display->nowBars[0]->fillAmount());

  show("Nothing", 1);  // a name outside the catalogue shows nothing
  EXPECT_EQ(figure(0), "");
  EXPECT_FLOAT_EQ(display->nowBars[0]->fillAmount(), 0);
}

}  // namespace
}  // namespace armory
