#pragma once
// A small menu for the armory controllers: the weapon shop and upgrade panels with every object
// their controllers switch, the cash and gold shops, and (unless a test leaves it out) the menu
// controller that opens those shops and pauses the panel underneath. After SetUp the profile is
// that of a new player (seeded), the sound-effect player is in place and no panel is showing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/armory/weapon_shop_manager.h"
#include "game/armory/weapon_upgrade_manager.h"
#include "game/menu/main_menu_manager.h"
#include "game/profile/profile.h"
#include "scenes/shared_content.h"
#include "sounds_played.h"

namespace armory_test {

inline constexpr double kFrame = 1.0 / 60;
using Lines = std::vector<std::string>;

class ArmoryFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    scenes::addSoundEffectPlayer(engine);
    cashShop = panel(nullptr, "cashShopPanel");
    goldShop = panel(nullptr, "goldShopPanel");
    buildShop();
    buildUpgrades();
    if (withMenu) {
      eng::Object& object = engine.createObject("MainMenuManager");
      menu = &object.add<menu::MainMenuManager>();
      menu->cashShopPanel = cashShop;
      menu->goldShopPanel = goldShop;
      menu->weaponShopPanel = shopPanel;
      menu->weaponUpgradePanel = upgradePanel;
    }
    engine.runFrame(kFrame);  // the menu start seeds the profile
    profile::seedIfFirstRun(prefs());
    soundsPlayed(engine);
    hostCalls();
  }

  eng::PrefStore& prefs() { return engine.prefs(); }
  static bool shown(const eng::ObjectRef& object) {
    return object.get() && object->activeInHierarchy();
  }
  Lines sounds() { return soundsPlayed(engine); }
  Lines hostCalls() { return static_cast<eng::RecordingHost&>(engine.host()).takeNew(); }
  void hostSucceeds(int identifier) {
    engine.hostMessages().post({"AndroidObj", "AdSuccessCallBack", std::to_string(identifier)});
    engine.runFrame(kFrame);
  }
  void runFor(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.runFrame(kFrame);
  }

  void openShop() { shopPanel->setActive(true); }
  void openUpgrades(const std::string& weaponName) {
    prefs().setString("SELECTEDWEAPONFORUPGRADE", weaponName);
    upgradePanel->setActive(true);
  }
  // Closes whichever currency shop is open, as its back button does.
  void backFromShops() {
    if (shown(cashShop)) menu->_BackFromCashShopButton();
    if (shown(goldShop)) menu->_BackFromGoldShopButton();
  }
  std::string price() const { return upgrades->priceText->text; }
  std::string barText(const eng::ComponentRef<eng::Image>& bar) const {
    return bar->object().child("Text")->get<eng::Text>()->text;
  }

  eng::Engine engine;
  menu::MainMenuManager* menu = nullptr;
  armory::WeaponShopManager* shop = nullptr;
  armory::WeaponUpgradeManager* upgrades = nullptr;
  eng::ObjectRef cashShop, goldShop, shopPanel, upgradePanel;
  bool withMenu = true;  // cleared by a fixture that runs the controllers on their own

 private:
  eng::Object& panel(eng::Object* parent, const std::string& name) {
    eng::Object& object = engine.createObject(name, parent);
    object.setActive(false);
    return object;
  }
  eng::ObjectRef child(eng::Object& parent, const std::string& name) {
    return engine.createObject(name, &parent);
  }
  std::vector<eng::ObjectRef> list(eng::Object& parent, const std::string& name, int count) {
    std::vector<eng::ObjectRef> objects;
    for (int i = 0; i < count; ++i) objects.push_back(child(parent, name + std::to_string(i)));
    return objects;
  }

  void buildShop() {
    eng::Object& p = panel(nullptr, "weaponShopPanel");
    shopPanel = p;
    // Added while the panel is hidden, so nothing runs before the fields are set.
    shop = &p.add<armory::WeaponShopManager>();
    shop->weaponShopPanel = p;
    shop->assualtGunPressedButton = child(p, "assualtGunPressedButton");
    shop->sniperGunPressedButton = child(p, "sniperGunPressedButton");
    shop->elitePackagePressedButton = child(p, "elitePackagePressedButton");
    eng::Object& assault = *child(p, "assualtGunPanel").get();
    eng::Object& sniper = *child(p, "sniperGunPanel").get();
    shop->assualtGunPanel = assault;
    shop->sniperGunPanel = sniper;
    shop->elitePackagePanel = child(p, "elitePackagePanel");
    shop->assualtBuyButton = list(assault, "assualtBuyButton", 4);
    shop->assualtEquipButton = list(assault, "assualtEquipButton", 5);
    shop->assualtEquippedButton = list(assault, "assualtEquippedButton", 5);
    shop->sniperBuyButton = list(sniper, "sniperBuyButton", 4);
    shop->sniperEquipButton = list(sniper, "sniperEquipButton", 5);
    shop->sniperEquippedButton = list(sniper, "sniperEquippedButton", 5);
    shop->_viedoButton = list(p, "videoButton", 6);
  }

  eng::ComponentRef<eng::Image> bar(eng::Object& parent, const std::string& name) {
    eng::Object& object = engine.createObject(name, &parent);
    engine.createObject("Text", &object).add<eng::Text>();
    return object.add<eng::Image>();
  }

  void buildUpgrades() {
    eng::Object& p = panel(nullptr, "weaponUpgradePanel");
    upgradePanel = p;
    shop->weaponUpgradePanel = p;
    upgrades = &p.add<armory::WeaponUpgradeManager>();
    upgrades->weaponShopPanel = shopPanel;
    upgrades->weaponUpgradePanel = p;
    upgrades->weaponNameText = engine.createObject("weaponNameText", &p).add<eng::Text>();
    upgrades->priceText = engine.createObject("priceText", &p).add<eng::Text>();
    upgrades->damageFillBar = bar(p, "damageFillBar");
    upgrades->burstFillBar = bar(p, "burstFillBar");
    upgrades->bulletFillBar = bar(p, "bulletFillBar");
    upgrades->rangeFillBar = bar(p, "rangeFillBar");
    upgrades->cashImage = child(p, "cashImage");
    upgrades->goldImage = child(p, "goldImage");
    upgrades->upgradeButton = child(p, "upgradeButton");
    upgrades->upgradedButton = child(p, "upgradedButton");
    upgrades->burstParticleEffect = child(p, "burstParticleEffect");
    upgrades->buttons = list(p, "tabHighlight", 4);
    upgrades->weapons = list(p, "weapon", 10);
  }
};

}  // namespace armory_test
