// The upgrade panel: the selected weapon's picture and name, a tab and a level bar per stat, the
// price of the next step with its currency icon, the upgrade button (or the "fully upgraded"
// sign in its place), the purchase effect and the way back to the weapon shop. The price and
// the bar fractions are written by the controller from the profile and the price table.
#include <string>

#include "game/armory/weapon_upgrade_manager.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes::menu {

namespace {

using armory::WeaponUpgradeManager;

constexpr const char* kUpgrades = "WeaponUpgradeManager";
constexpr float kTabWidth = 220;
constexpr float kBarWidth = 400;

struct StatRow {
  const char* tabName;
  const char* caption;
  const char* handler;
  const char* barName;
  eng::ComponentRef<eng::Image> WeaponUpgradeManager::*bar;
};

// In the controller's tab order: damage, burst, bullets, range.
constexpr StatRow kStats[] = {
    {"DamageTab", "DAMAGE", "_DamageButton", "DamageBar", &WeaponUpgradeManager::damageFillBar},
    {"BurstTab", "BURST FIRE", "_BurstButton", "BurstBar", &WeaponUpgradeManager::burstFillBar},
    {"BulletTab", "MAGAZINE", "_BulletButton", "BulletBar", &WeaponUpgradeManager::bulletFillBar},
    {"RangeTab", "RANGE", "_RangeButton", "RangeBar", &WeaponUpgradeManager::rangeFillBar},
};

// A level bar with its fraction label "Text", which the controller writes.
eng::Image& addLevelBar(eng::Object& parent, const char* name, float y) {
  eng::Image& bar = addPicture(parent, name, "level_bar", {80, y, kBarWidth, 30});
  addLabel(bar.object(), "Text", "", {kBarWidth + 20, 0, 80, 30}, 24);
  return bar;
}

// Every weapon's picture in catalogue order, all hidden until the panel shows the selected one.
void addWeaponPictures(eng::Object& panel, WeaponUpgradeManager& manager) {
  eng::Object& pictures = panel.engine().createObject("Weapons", &panel);
  for (const profile::WeaponEntry& weapon : profile::allWeapons()) {
    const std::string name(weapon.name);
    eng::Image& picture = addPicture(pictures, name, "weapon_" + name, {-380, -40, 440, 220});
    picture.object().setActive(false);
    manager.weapons.push_back(picture.object());
  }
}

}  // namespace

void buildWeaponUpgradePanel(eng::Engine&, const MenuLayout& layout) {
  eng::Object* panel = layout.weaponUpgradePanel.get();
  if (!panel) return;
  auto& manager = panel->add<WeaponUpgradeManager>();
  manager.weaponShopPanel = layout.weaponShopPanel;
  manager.weaponUpgradePanel = layout.weaponUpgradePanel;

  addLabel(*panel, "Title", "UPGRADE", {0, -290, 500, 60}, 44);
  manager.weaponNameText = addLabel(*panel, "WeaponName", "", {-380, -180, 440, 50}, 36);
  addWeaponPictures(*panel, manager);

  float y = -170;
  for (const StatRow& stat : kStats) {
    eng::Button& tab = addButton(*panel, stat.tabName, stat.caption, {-120, y, kTabWidth, 56},
                                 *panel, kUpgrades, stat.handler);
    eng::Image& pressed = addPicture(tab.object(), "Pressed", "tab_pressed", {0, 0, kTabWidth, 56});
    pressed.object().setActive(false);
    manager.buttons.push_back(pressed.object());
    manager.*stat.bar = addLevelBar(*panel, stat.barName, y + 13);
    y += 80;
  }

  manager.priceText = addLabel(*panel, "PriceText", "", {120, 190, 200, 50}, 36);
  manager.cashImage = addPicture(*panel, "CashIcon", "icon_cash", {60, 190, 50, 50}).object();
  manager.goldImage = addPicture(*panel, "GoldIcon", "icon_gold", {60, 190, 50, 50}).object();
  manager.goldImage->setActive(false);
  manager.upgradeButton = addButton(*panel, "UpgradeButton", "UPGRADE", {340, 180, 240, 70}, *panel,
                                    kUpgrades, "_UpgradeButton")
                              .object();
  eng::Image& upgraded = addPicture(*panel, "UpgradedButton", "upgraded_sign", {340, 180, 240, 70});
  addLabel(upgraded.object(), "Text", "FULLY UPGRADED", {0, 0, 240, 70}, 24);
  upgraded.object().setActive(false);
  manager.upgradedButton = upgraded.object();

  eng::Object& effect = panel->engine().createObject("BurstParticleEffect", panel);
  effect.add<eng::ParticleEffect>();
  effect.setActive(false);
  manager.burstParticleEffect = effect;

  addButton(*panel, "BackButton", "BACK", {-600, -320, 140, 60}, *panel, kUpgrades,
            "_BackToWeaponShop");
}

}  // namespace scenes::menu
