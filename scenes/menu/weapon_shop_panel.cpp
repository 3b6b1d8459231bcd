// The weapon shop: tabs for the assault weapons, the sniper weapons and the elite packages, one
// card per weapon and the back button. Prices and package contents are captioned from the
// catalogue and the package table the shop charges from.
//
// A weapon card holds its buy button (with the video offer inside it, so the offer goes away with
// the button once the weapon is owned), its equip button with the equipped marker, and an upgrade
// button that is always there: levels may be bought before the weapon.
#include <string>
#include <utility>

#include "game/armory/weapon_packages.h"
#include "game/armory/weapon_shop_manager.h"
#include "game/common/swipe_pages.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes::menu {

namespace {

using armory::WeaponShopManager;
using profile::WeaponEntry;

constexpr const char* kShop = "WeaponShopManager";
// Five cards side by side within the middle 960 units, so a 4:3 screen shows them all.
constexpr float kCardWidth = 176;
constexpr float kCardSpacing = 186;
constexpr float kButtonWidth = kCardWidth - 16;
constexpr float kButtonHeight = 64;

// "1500 CASH", "120 GOLD": what the buy button charges.
std::string priceCaption(const WeaponEntry& weapon) {
  return std::to_string(weapon.price) +
         (weapon.currency == profile::Currency::Gold ? " GOLD" : " CASH");
}

std::string packageCaption(const armory::WeaponPackage& package) {
  return std::to_string(package.consumables) + " GRENADES + " +
         std::to_string(package.consumables) + " HEALTH KITS + " +
         std::string(package.assaultWeapon) + " + " + std::string(package.sniperWeapon);
}

// The rewarded-video offer of a weapon, if it has one, placed inside its buy button: as wide as
// the card allows.
void addVideoOffer(eng::Object& buyButton, eng::ObjectRef shop, const WeaponEntry& weapon,
                   WeaponShopManager& manager) {
  const eng::Rect below{0, kButtonHeight + 10, kCardWidth - 8, kButtonHeight};
  const std::string name(weapon.name);
  const auto offer = [&](const char* object, const char* handler,
                         eng::Argument argument = {}) -> eng::ObjectRef {
    eng::Button& button = addButton(buyButton, object, "FREE: WATCH A VIDEO", below, shop, kShop,
                                    handler, std::move(argument));
    // On two lines if it must: one line would shrink it below the smallest readable size.
    eng::Text& caption = *button.object().child("Text")->get<eng::Text>();
    caption.fontSize = 22;
    caption.minFontSize = 18;
    caption.fit = eng::TextFit::Shrink;
    return eng::ObjectRef(button.object());
  };
  if (name == "MK16") {
    offer("UnlockButton", "PurchaseUnlockMK16");
  } else if (name == "DragonOv") {
    offer("UnlockButton", "PurchaseUnlockDragonOv");
  } else {
    manager._viedoButton.push_back(offer("VideoBuyButton", "_VideoBuyButton", name));
  }
}

// One weapon's card on its class page.
void addWeaponCard(eng::Object& page, eng::ObjectRef shop, const WeaponEntry& weapon,
                   WeaponShopManager& manager) {
  const bool assault = weapon.weaponClass == profile::WeaponClass::Assault;
  const std::string name(weapon.name);
  const float x = (static_cast<float>(weapon.classSlot) - 2) * kCardSpacing;
  // Top to bottom: picture, name, buy (with the video offer under it) or equip, upgrade.
  eng::Image& card = addPicture(page, name, "weapon_card", {x, 100, kCardWidth, 400});
  eng::Object& cardObject = card.object();
  addPicture(cardObject, "Picture", "weapon_" + name, {0, -150, kButtonWidth, 90});
  addLabel(cardObject, "Name", name, {0, -85, kCardWidth, 36});
  const eng::Rect slot{0, -30, kButtonWidth, kButtonHeight};

  if (!weapon.ownedFromStart) {
    eng::Button& buy = addButton(cardObject, "BuyButton", priceCaption(weapon), slot, shop, kShop,
                                 "_BuyButton", name);
    (assault ? manager.assualtBuyButton : manager.sniperBuyButton).push_back(buy.object());
    addVideoOffer(buy.object(), shop, weapon, manager);
  }

  // The starting weapon's equip button is always there; the others appear once owned.
  // Bound to both forms of the handler, by name and by number, so that a press writes both.
  eng::Button& equip =
      addButton(cardObject, "EquipButton", "EQUIP", slot, shop, kShop, "_EquipButton", name);
  equip.bind(shop, kShop, "_EquipButton", weapon.number);
  equip.object().setActive(weapon.ownedFromStart);
  (assault ? manager.assualtEquipButton : manager.sniperEquipButton).push_back(equip.object());

  // Over the equip button, which it leaves tappable: equipping the equipped weapon changes nothing.
  eng::Image& marker = addPicture(cardObject, "EquippedMarker", "equipped_marker", slot);
  addLabel(marker.object(), "Text", "EQUIPPED", {0, 0, kButtonWidth, kButtonHeight}, 24);
  marker.object().setActive(false);
  (assault ? manager.assualtEquippedButton : manager.sniperEquippedButton)
      .push_back(marker.object());

  addButton(cardObject, "UpgradeButton", "UPGRADE", {0, 150, kButtonWidth, kButtonHeight}, shop,
            kShop, "_UpgradeButton", name);
}

eng::Object& addPage(eng::Object& panel, const char* name, bool shownFirst) {
  eng::Object& page = panel.engine().createObject(name, &panel);
  place(page, {0, 20, 1240, 440});
  eng::Image& backdrop = page.add<eng::Image>();
  backdrop.color = {0, 0, 0, 0};   // only its cards show
  backdrop.raycastTarget = false;  // the cards' own buttons take the taps
  page.setActive(shownFirst);
  return page;
}

// A tab button with its highlight, shown while the tab is selected.
eng::ObjectRef addTab(eng::Object& panel, const char* name, const char* caption, float x,
                      const char* handler, bool selected) {
  eng::Button& tab = addButton(panel, name, caption, {x, -170, 260, 64}, panel, kShop, handler);
  eng::Image& pressed = addPicture(tab.object(), "Pressed", "tab_pressed", {0, 28, 236, 6});
  pressed.object().setActive(selected);
  return pressed.object();
}

void addPackage(eng::Object& page, const char* name, const char* title,
                const armory::WeaponPackage& package, float x, const char* handler) {
  eng::Image& card = addPicture(page, name, "package_card", {x, 100, 420, 400});
  eng::Object& cardObject = card.object();
  addLabel(cardObject, "Title", title, {0, -160, 400, 50}, 36);
  addLabel(cardObject, "Contents", packageCaption(package), {0, -60, 400, 80});
  addButton(cardObject, "BuyButton", std::to_string(package.goldPrice) + " GOLD", {0, 120, 300, 72},
            page.parent(), kShop, handler);
}

}  // namespace

void buildWeaponShopPanel(eng::Engine&, const MenuLayout& layout) {
  eng::Object* panel = layout.menu().weaponShopPanel.get();
  if (!panel) return;
  auto& manager = panel->add<WeaponShopManager>();
  manager.weaponShopPanel = layout.menu().weaponShopPanel;
  manager.weaponUpgradePanel = layout.menu().weaponUpgradePanel;
  const eng::ObjectRef shop = *panel;

  addLabel(*panel, "Title", "WEAPON SHOP", {0, -240, 400, 56}, 40);
  manager.assualtGunPressedButton =
      addTab(*panel, "AssaultTab", "ASSAULT", -300, "_AssualtButton", true);
  manager.sniperGunPressedButton = addTab(*panel, "SniperTab", "SNIPER", 0, "_SniperButton", false);
  manager.elitePackagePressedButton =
      addTab(*panel, "ElitePackageTab", "ELITE", 300, "_ElitePackageButton", false);

  eng::Object& assaultPage = addPage(*panel, "assualtGunPanel", true);
  eng::Object& sniperPage = addPage(*panel, "sniperGunPanel", false);
  manager.assualtGunPanel = assaultPage;
  manager.sniperGunPanel = sniperPage;
  // Cards in number order, so the video offers line up as the controller lists them.
  for (const WeaponEntry& weapon : profile::allWeapons())
    addWeaponCard(weapon.weaponClass == profile::WeaponClass::Assault ? assaultPage : sniperPage,
                  shop, weapon, manager);

  eng::Object& elitePage = addPage(*panel, "elitePackagePanel", false);
  manager.elitePackagePanel = elitePage;
  addPackage(elitePage, "ElitePackage", "ELITE PACKAGE", armory::kElitePackage, -230,
             "_BuyElitePackageButton");
  addPackage(elitePage, "LuxuryPackage", "LUXURY PACKAGE", armory::kLuxuryPackage, 230,
             "_BuyLuxuryPackageButton");

  // A finger's swipe moves between the tabs as tapping them does.
  auto& swipe = panel->add<game::SwipePages>();
  swipe.pages = {assaultPage, sniperPage, elitePage};
  auto tab = [&](const char* handler) { return eng::ButtonBinding{shop, kShop, handler, {}}; };
  swipe.toNext = {tab("_SniperButton"), tab("_ElitePackageButton"), {}};
  swipe.toPrevious = {{}, tab("_AssualtButton"), tab("_SniperButton")};

  addBackButton(*panel, layout.menuController, "MainMenuManager", "_BackToMainMenu");
}

}  // namespace scenes::menu
