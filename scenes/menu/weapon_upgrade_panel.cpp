// The upgrade panel: the selected weapon's picture and name, a tab and a level bar per stat, the
// price of the next step with its currency icon, the upgrade button (or the "fully upgraded"
// sign in its place), the purchase effect and the way back to the weapon shop. The price and
// the bar fractions are written by the controller from the profile and the price table.
#include <string>

#include "game/armory/weapon_stats_display.h"
#include "game/armory/weapon_upgrade_manager.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes::menu {

namespace {

using armory::WeaponUpgradeManager;

constexpr const char* kUpgrades = "WeaponUpgradeManager";
constexpr float kTabWidth = 200;
constexpr float kTabHeight = 64;
constexpr float kBarWidth = 200;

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

// A level bar on its dark track, so a low level still reads as a share of the whole, with its
// fraction label "Text", which the controller writes.
eng::Image& addLevelBar(eng::Object& parent, const char* name, float y) {
  addPicture(parent, std::string(name) + "Track", "health_bar_back", {330, y, kBarWidth + 6, 36});
  eng::Image& bar = addPicture(parent, name, "level_bar", {330, y, kBarWidth, 30});
  addLabel(bar.object(), "Text", "", {0, 0, kBarWidth, 30}, 22);  // over the bar
  return bar;
}

// Every weapon's picture in catalogue order, all hidden until the panel shows the selected one.
void addWeaponPictures(eng::Object& panel, WeaponUpgradeManager& manager) {
  eng::Object& pictures = panel.engine().createObject("Weapons", &panel);
  for (const profile::WeaponEntry& weapon : profile::allWeapons()) {
    const std::string name(weapon.name);
    eng::Image& picture = addPicture(pictures, name, "weapon_" + name, {-250, -30, 400, 200});
    picture.object().setActive(false);
    manager.weapons.push_back(picture.object());
  }
}

// Under the weapon's picture: what it does now and after the next step of each stat.
void addWeaponStats(eng::Object& panel) {
  eng::Object& stats = addGroup(panel, "WeaponStats");
  auto& display = stats.add<armory::WeaponStatsDisplay>();
  constexpr const char* kCaptions[] = {"DAMAGE", "MAGAZINE", "RANGE"};
  constexpr float kBar = 150;
  float y = 90;
  for (const char* caption : kCaptions) {
    eng::Object& row = addGroup(stats, caption);
    eng::Text& name = addLabel(row, "Caption", caption, {-395, y, 130, 30}, 18);
    name.align = eng::TextAlign::Left;
    addPicture(row, "Track", "health_bar_back", {-245, y, kBar + 6, 18});
    eng::Image& next = addPicture(row, "Next", "health_bar_fill", {-245, y, kBar, 12});
    next.color = {1, 1, 1, 0.35f};
    display.nextBars.emplace_back(next);
    display.nowBars.emplace_back(addPicture(row, "Now", "health_bar_fill", {-245, y, kBar, 12}));
    eng::Text& figure = addLabel(row, "Figure", "", {-95, y, 100, 30}, 18);
    figure.align = eng::TextAlign::Left;
    display.figures.emplace_back(figure);
    y += 36;
  }
}

}  // namespace

void buildWeaponUpgradePanel(eng::Engine&, const MenuLayout& layout) {
  eng::Object* panel = layout.menu().weaponUpgradePanel.get();
  if (!panel) return;
  auto& manager = panel->add<WeaponUpgradeManager>();
  manager.weaponShopPanel = layout.menu().weaponShopPanel;
  manager.weaponUpgradePanel = layout.menu().weaponUpgradePanel;

  addLabel(*panel, "Title", "UPGRADE", {0, -250, 400, 60}, 44);
  manager.weaponNameText = addLabel(*panel, "WeaponName", "", {-250, -160, 400, 50}, 36);
  addWeaponPictures(*panel, manager);

  float y = -150;
  for (const StatRow& stat : kStats) {
    eng::Button& tab = addButton(*panel, stat.tabName, stat.caption,
                                 {100, y, kTabWidth, kTabHeight}, *panel, kUpgrades, stat.handler);
    eng::Image& pressed = addPicture(tab.object(), "Pressed", "tab_pressed",
                                     {0, kTabHeight / 2 - 4, kTabWidth - 24, 6});
    pressed.object().setActive(false);
    manager.buttons.push_back(pressed.object());
    manager.*stat.bar = addLevelBar(*panel, stat.barName, y);
    y += 80;
  }

  addWeaponStats(*panel);

  manager.priceText = addLabel(*panel, "PriceText", "", {50, 200, 120, 50}, 36);
  manager.cashImage = addPicture(*panel, "CashIcon", "icon_cash", {-40, 200, 50, 50}).object();
  manager.goldImage = addPicture(*panel, "GoldIcon", "icon_gold", {-40, 200, 50, 50}).object();
  manager.goldImage->setActive(false);
  manager.upgradeButton = addButton(*panel, "UpgradeButton", "UPGRADE", {290, 200, 240, 80}, *panel,
                                    kUpgrades, "_UpgradeButton")
                              .object();
  eng::Image& upgraded = addPicture(*panel, "UpgradedButton", "upgraded_sign", {290, 200, 240, 80});
  addLabel(upgraded.object(), "Text", "FULLY UPGRADED", {0, 0, 240, 80}, 24);
  upgraded.object().setActive(false);
  manager.upgradedButton = upgraded.object();

  eng::Object& effect = panel->engine().createObject("BurstParticleEffect", panel);
  effect.add<eng::ParticleEffect>();
  effect.setActive(false);
  manager.burstParticleEffect = effect;

  addBackButton(*panel, *panel, kUpgrades, "_BackToWeaponShop");
}

}  // namespace scenes::menu
