// The weapon shop and upgrade panels as the menu scene builds them: what the buttons call, what
// the cards say, and a round trip through a currency shop by tapping the scene's own buttons.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/armory/weapon_shop_manager.h"
#include "game/armory/weapon_upgrade_manager.h"
#include "game/profile/profile.h"
#include "scenes/scenes.h"
#include "sounds_played.h"

namespace {

// Length in seconds of the single frame that SetUp runs.
constexpr double kFrame = 1.0 / 60;

// Loads the real main menu scene instead of building panels by hand, so the tests also catch wrong
// links and paths in the scene itself. Objects are reached by their full path from the canvas.
struct WeaponPanels : ::testing::Test {
  eng::Engine engine;

  void SetUp() override {
    // Scenes must be registered before one can be loaded by name. The load is then applied and one
    // frame run, so the tests start from a menu that is already up.
    scenes::registerAll(engine.scenes());
    profile::seedIfFirstRun(engine.prefs());  // a returning player: the main menu shows
    engine.scenes().load(scenes::kMainMenu);
    engine.applySceneLoad();
    engine.runFrame(kFrame);
  }

  // The scene must hold this controller, and it must be found before any panel is opened, as the
  // card test asks for it straight away.
  armory::WeaponShopManager& shop() { return *engine.findComponent<armory::WeaponShopManager>(); }
  armory::WeaponUpgradeManager& upgrades() {
    return *engine.findComponent<armory::WeaponUpgradeManager>();
  }
  // A missing object or component fails the test through the exception.
  eng::Object& at(const std::string& path) {
    // Hidden objects have to be found too: checking that a closed panel is not shown would
    // otherwise end in the exception.
    if (eng::Object* object = engine.findByPath(path)) return *object;
    throw std::runtime_error("no object at " + path);
  }
  template <class T>
  T& component(const std::string& path) {
    if (T* found = at(path).get<T>()) return *found;
    throw std::runtime_error(path + " has no " + std::string(T::kTypeName));
  }
  eng::Button& button(const std::string& path) { return component<eng::Button>(path); }
  std::string caption(const std::string& path) { return component<eng::Text>(path + "/Text").text; }
  // The single binding of a button.
  const eng::ButtonBinding& binding(const std::string& path) {
    const auto& onClick = button(path).onClick;
    EXPECT_EQ(onClick.size(), 1u) << path;
    return onClick.front();
  }
  // Presses the button directly, with no screen position involved, so these tests say nothing
  // about what may be covering it.
  void press(const std::string& path) { button(path).press(); }
  // True only when the object and all its parents are active, so a button on a closed panel counts
  // as not shown.
  static bool shown(const eng::ObjectRef& object) { return object && object->activeInHierarchy(); }
};

TEST_F(WeaponPanels, EveryButtonCallsARegisteredHandlerWithTheKindOfArgumentItTakes) {
  int checked = 0;
  for (eng::Component* component : engine.componentsOfType(eng::Button::kTypeName)) {
    const std::string path = component->object().path();
    // rfind with position 0 matches only at the very start of the path, so this skips buttons
    // outside the two panels. The closing slash keeps out objects whose names merely begin the
    // same way.
    if (path.rfind("Canvas/weaponShopPanel/", 0) != 0 &&
        path.rfind("Canvas/weaponUpgradePanel/", 0) != 0)
      continue;
    for (const eng::ButtonBinding& b : static_cast<eng::Button*>(component)->onClick) {
      SCOPED_TRACE(path + " -> " + b.type + "." + b.handler);
      // Stops the test here, because the target's components are read next.
      ASSERT_NE(b.target.get(), nullptr);
      const eng::HandlerInfo* handler = nullptr;
      // Looks on the target object for the component type the binding names, then for a handler
      // taking this kind of argument. A name alone is not enough: _EquipButton has one form for
      // text and one for a number.
      for (const auto& c : b.target->components())
        if (c->type().name == b.type)
          handler = c->type().exactHandler(b.handler, eng::kindOf(b.argument));
      EXPECT_NE(handler, nullptr) << "a form taking that kind of argument";
      ++checked;
    }
  }
  // Without a lower limit the test would pass if the paths changed and no button matched. Bindings
  // are counted, not buttons, so an equip button adds two.
  EXPECT_GE(checked, 40) << "the panels' buttons were found";
}

// One row per weapon card. The page also tells which of the controller's lists, assault or sniper,
// the card's buttons belong to. Where price is null the offer fields are null too and go unread.
struct CardCase {
  const char* weapon;
  const char* page;
  const char* price;  // the buy button's caption; none for the starting weapons
  const char* offer;  // the video offer inside the buy button, and what it calls
  const char* offerHandler;
};

// Compares each card in the scene with both the table and the controller's lists. Those lists are
// indexed by slot, so a button linked in the wrong place would make the controller switch another
// weapon's card.
TEST_F(WeaponPanels, EachWeaponCardIsCaptionedWithItsPriceAndBoundToItsWeapon) {
  const std::vector<CardCase> cards = {
      {"MP5", "assualtGunPanel", nullptr, nullptr, nullptr},
      {"AK47", "assualtGunPanel", "1500 CASH", "VideoBuyButton", "_VideoBuyButton"},
      {"M4", "assualtGunPanel", "120 GOLD", "VideoBuyButton", "_VideoBuyButton"},
      {"C46", "assualtGunPanel", "3000 CASH", "VideoBuyButton", "_VideoBuyButton"},
      {"MK16", "assualtGunPanel", "180 GOLD", "UnlockButton", "PurchaseUnlockMK16"},
      {"AS50", "sniperGunPanel", nullptr, nullptr, nullptr},
      {"S32A", "sniperGunPanel", "2500 CASH", "VideoBuyButton", "_VideoBuyButton"},
      {"KSR29", "sniperGunPanel", "150 GOLD", "VideoBuyButton", "_VideoBuyButton"},
      {"DragonOv", "sniperGunPanel", "4000 CASH", "UnlockButton", "PurchaseUnlockDragonOv"},
      {"MSR", "sniperGunPanel", "220 GOLD", "VideoBuyButton", "_VideoBuyButton"},
  };
  armory::WeaponShopManager& manager = shop();
  // Counts video offers in table order, which must match the order of the controller's list: AK47
  // is 0, M4 is 1, C46 is 2 and S32A is 3, as MK16 has an unlock offer and takes no place.
  size_t videoButtons = 0;
  for (const CardCase& c : cards) {
    SCOPED_TRACE(c.weapon);
    const std::string card = std::string("Canvas/weaponShopPanel/") + c.page + "/" + c.weapon;
    const profile::WeaponEntry& weapon = *profile::findWeapon(c.weapon);
    const bool assault = std::string_view(c.page) == "assualtGunPanel";
    EXPECT_EQ(binding(card + "/UpgradeButton").argument, eng::Argument(std::string(c.weapon)));
    // The equip button calls both forms, by name and by number.
    const auto& equip = button(card + "/EquipButton").onClick;
    ASSERT_EQ(equip.size(), 2u);
    EXPECT_EQ(equip[0].handler, "_EquipButton");
    EXPECT_EQ(equip[0].argument, eng::Argument(std::string(c.weapon)));
    EXPECT_EQ(equip[1].handler, "_EquipButton");
    EXPECT_EQ(equip[1].argument, eng::Argument(weapon.number));
    // Compares addresses, so the list must hold this very object and not one that merely has the
    // same name.
    EXPECT_EQ(&at(card + "/EquipButton"),
              (assault ? manager.assualtEquipButton : manager.sniperEquipButton)
                  .at(weapon.classSlot)
                  .get());
    EXPECT_EQ(&at(card + "/EquippedMarker"),
              (assault ? manager.assualtEquippedButton : manager.sniperEquippedButton)
                  .at(weapon.classSlot)
                  .get());
    if (!c.price) {
      EXPECT_EQ(engine.findByPath(card + "/BuyButton"), nullptr);
      // Looks at the button's own switch and not at its parents, since this test never opens the
      // shop.
      EXPECT_TRUE(at(card + "/EquipButton").activeSelf());
      continue;
    }
    EXPECT_EQ(caption(card + "/BuyButton"), c.price);
    EXPECT_EQ(binding(card + "/BuyButton").argument, eng::Argument(std::string(c.weapon)));
    // The starting weapons have no buy button, so this list is one shorter than the equip list and
    // shifted by one: the weapon in slot 1 has its button at index 0.
    EXPECT_EQ(&at(card + "/BuyButton"),
              (assault ? manager.assualtBuyButton : manager.sniperBuyButton)
                  .at(weapon.classSlot - 1)
                  .get());
    const std::string offer = card + "/BuyButton/" + c.offer;
    EXPECT_EQ(binding(offer).handler, c.offerHandler);
    if (std::string_view(c.offer) == "VideoBuyButton") {
      EXPECT_EQ(binding(offer).argument, eng::Argument(std::string(c.weapon)));
      EXPECT_EQ(&at(offer), manager._viedoButton.at(videoButtons++).get());
    }
  }
  // All the controller's video buttons must have been met on a card, with none left over.
  EXPECT_EQ(videoButtons, manager._viedoButton.size());

  // For the packages only the wording is compared, not what buying one hands over.
  const std::string elite = "Canvas/weaponShopPanel/elitePackagePanel/";
  EXPECT_EQ(caption(elite + "ElitePackage/BuyButton"), "120 GOLD");
  EXPECT_EQ(component<eng::Text>(elite + "ElitePackage/Contents").text,
            "10 GRENADES + 10 HEALTH KITS + AK47 + S32A");
  EXPECT_EQ(caption(elite + "LuxuryPackage/BuyButton"), "300 GOLD");
  EXPECT_EQ(component<eng::Text>(elite + "LuxuryPackage/Contents").text,
            "30 GRENADES + 30 HEALTH KITS + C46 + MSR");
}

// One tap runs both forms: the name for the menus, the number for the mission, one click.
TEST_F(WeaponPanels, TappingAnEquipButtonStoresTheWeaponsNameAndNumberWithOneClick) {
  // Marks both weapons as owned before the shop is opened, and turns sound on so that the click
  // can be heard.
  engine.prefs().setInt("M4", 1);
  engine.prefs().setInt("MSR", 1);
  engine.prefs().setInt("SOUND", 1);
  press("Canvas/mainMenuPanel/WeaponShopButton");
  struct Case {
    const char* tab;
    const char* card;
    const char* nameKey;
    const char* numberKey;
    const char* name;
    int number;
  };
  const std::string panel = "Canvas/weaponShopPanel/";
  // The two rows cover the two weapon slots: assault weapons go to the primary keys, sniper rifles
  // to the secondary ones.
  for (const Case& c :
       {Case{"AssaultTab", "assualtGunPanel/M4", "PRIMARYEQUIPPEDWEAPON", "PRIMARYWEAPON", "M4", 3},
        Case{"SniperTab", "sniperGunPanel/MSR", "SECONDARYEQUIPPEDWEAPON", "SECONDARYWEAPON", "MSR",
             10}}) {
    SCOPED_TRACE(c.card);
    press(panel + c.tab);
    // Throws away the sounds made so far, such as the tab's click, so the check below sees only
    // the equip tap.
    soundsPlayed(engine);
    press(panel + c.card + "/EquipButton");
    EXPECT_EQ(engine.prefs().getString(c.nameKey), c.name);
    EXPECT_EQ(engine.prefs().getInt(c.numberKey), c.number);
    EXPECT_EQ(soundsPlayed(engine), std::vector<std::string>{"button"});
  }
}

// The panel picks the weapon to show by its catalogue index, so the list must follow the
// catalogue's order and not just hold the same ten objects.
TEST_F(WeaponPanels, TheUpgradePanelShowsEveryWeaponAtItsCataloguePosition) {
  armory::WeaponUpgradeManager& manager = upgrades();
  // Must hold before the loop, which indexes the list without a range check.
  ASSERT_EQ(manager.weapons.size(), 10u);
  for (const profile::WeaponEntry& weapon : profile::allWeapons()) {
    const std::string name(weapon.name);
    EXPECT_EQ(manager.weapons[weapon.catalogueIndex].get(),
              &at("Canvas/weaponUpgradePanel/Weapons/" + name))
        << name;
  }
  const std::vector<std::pair<const char*, eng::ComponentRef<eng::Image>>> bars = {
      {"DamageBar", manager.damageFillBar},
      {"BurstBar", manager.burstFillBar},
      {"BulletBar", manager.bulletFillBar},
      {"RangeBar", manager.rangeFillBar}};
  for (const auto& [name, bar] : bars) {
    // The link is followed on the next line, so an unset bar has to stop the test first.
    ASSERT_TRUE(bar) << name;
    EXPECT_NE(bar->object().child("Text"), nullptr) << name;
  }
}

// Follows one AK47 through purchase and upgrade, running short of cash at both steps. No frame is
// run between the presses, so each has to take full effect within its own call.
TEST_F(WeaponPanels, ACurrencyShopOpenedFromTheShopAndTheUpgradesComesBackToThem) {
  // 500 short of the AK47's price of 1500, so the first press must open the cash shop and sell
  // nothing.
  engine.prefs().setInt("CASH", 1000);
  press("Canvas/mainMenuPanel/WeaponShopButton");
  const std::string card = "Canvas/weaponShopPanel/assualtGunPanel/AK47/";
  ASSERT_TRUE(shown(at(card + "BuyButton")));

  press(card + "BuyButton");
  EXPECT_TRUE(shown(at("Canvas/cashShopPanel")));
  // The shop's controller is paused while the currency shop is open, and the back button must wake
  // it again.
  EXPECT_FALSE(shop().isActiveAndEnabled());
  EXPECT_FALSE(engine.prefs().has("AK47"));
  engine.prefs().setInt("CASH", 1500);  // as a cash reward would
  press("Canvas/cashShopPanel/BackButton");
  EXPECT_FALSE(shown(at("Canvas/cashShopPanel")));
  EXPECT_TRUE(shop().isActiveAndEnabled());
  press(card + "BuyButton");
  // The press is repeated by hand: coming back from the cash shop does not finish the purchase.
  // The 1500 is spent exactly, leaving 0.
  EXPECT_EQ(engine.prefs().getInt("AK47"), 1);
  EXPECT_EQ(engine.prefs().getInt("CASH"), 0);
  EXPECT_EQ(component<eng::Text>("Canvas/BalanceBar/CashText").text, "0");

  press(card + "UpgradeButton");
  ASSERT_TRUE(shown(at("Canvas/weaponUpgradePanel/Weapons/AK47")));
  press("Canvas/weaponUpgradePanel/UpgradeButton");  // 700 cash for the step from level 1
  EXPECT_TRUE(shown(at("Canvas/cashShopPanel")));
  EXPECT_FALSE(upgrades().isActiveAndEnabled());
  // Again the exact price, so any balance other than 0 afterwards means the wrong sum was taken.
  engine.prefs().setInt("CASH", 700);
  press("Canvas/cashShopPanel/BackButton");
  EXPECT_TRUE(upgrades().isActiveAndEnabled());
  // The same weapon must still be on show after the detour, or the next press would upgrade
  // another one.
  EXPECT_TRUE(shown(at("Canvas/weaponUpgradePanel/Weapons/AK47")));
  press("Canvas/weaponUpgradePanel/UpgradeButton");
  EXPECT_EQ(engine.prefs().getInt("AK47DAMAGELEVEL"), 2);
  EXPECT_EQ(engine.prefs().getInt("CASH"), 0);
  // The label has moved on to the step from level 2, which costs 1000.
  EXPECT_EQ(upgrades().priceText->text, "1000");

  press("Canvas/weaponUpgradePanel/BackButton");
  EXPECT_TRUE(shown(at("Canvas/weaponShopPanel/assualtGunPanel")));
  // The weapon is now owned, so its card offers the equip button.
  EXPECT_TRUE(shown(at(card + "EquipButton")));
  EXPECT_FALSE(shown(at("Canvas/weaponUpgradePanel")));
}

}  // namespace
