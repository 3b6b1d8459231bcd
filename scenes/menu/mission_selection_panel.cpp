// The mission briefing: mission number and objectives, a display of every weapon in each of the
// two slots (the controller shows the equipped ones), the swap and upgrade buttons, grenades and
// health kits with their prices, the start button with its energy price and animation, and the
// two loan offers, drawn over everything else.
#include <string>
#include <vector>

#include "game/campaign/mission_selection_manager.h"
#include "game/profile/weapon_catalogue.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes::menu {

namespace {

using campaign::MissionSelectionManager;

constexpr const char* kController = "MissionSelectionManager";

// Every weapon of the catalogue, at its catalogue position, hidden until the controller shows
// the one equipped in this slot.
std::vector<eng::ObjectRef> addWeaponDisplays(eng::Object& panel, const std::string& slot,
                                              float x) {
  eng::Object& frame = panel.engine().createObject(slot + "Slot", &panel);
  place(frame, {x, 10, 390, 200});
  eng::Image& card = frame.add<eng::Image>();
  card.sprite = "weapon_card";
  card.raycastTarget = false;
  addLabel(frame, "SlotText", slot == "Primary" ? "PRIMARY" : "SECONDARY", {0, -80, 300, 40});
  std::vector<eng::ObjectRef> displays;
  for (const profile::WeaponEntry& weapon : profile::allWeapons()) {
    const std::string name(weapon.name);
    eng::Image& display =
        addPicture(frame, slot + "Weapon_" + name, "weapon_" + name, {0, 10, 360, 150});
    addLabel(display.object(), "NameText", name, {0, 60, 300, 36});
    display.object().setActive(false);
    displays.push_back(display.object());
  }
  return displays;
}

// A supply: its icon, the count owned, and the buy button with its price and currency.
eng::ComponentRef<eng::Text> addSupply(eng::Object& panel, const char* name, const char* icon,
                                       const char* handler, int price, const char* currency,
                                       float x) {
  addPicture(panel, std::string(name) + "Icon", icon, {x, 240, 50, 50});
  eng::Text& count = addLabel(panel, std::string(name) + "AmountText", "0", {x + 50, 240, 50, 40});
  eng::Button& buy = addButton(panel, std::string("Buy") + name + "Button", "BUY",
                               {x + 135, 240, 110, 64}, panel, kController, handler);
  addLabel(buy.object(), "PriceText", std::to_string(price) + " " + currency, {0, 50, 140, 30}, 18);
  return count;
}

eng::ObjectRef addTrialOffer(eng::Object& panel, const char* name, const char* weapon) {
  eng::Image& offer = blocking(addPicture(panel, name, "trial_offer", {}));
  eng::Object& object = offer.object();
  object.get<eng::RectTransform>()->stretch();
  addCard(object, {0, 0, 920, 540});
  // Clear of the close button in the card's corner.
  addLabel(object, "Title", std::string("FREE TRIAL: ") + weapon + ", FULLY UPGRADED",
           {0, -200, 700, 70}, 44);
  addLabel(object, "Text", "Take it into this mission on loan.", {0, -120, 800, 50});
  addPicture(object, "WeaponPicture", std::string("weapon_") + weapon, {0, 20, 480, 200});
  mainAction(addButton(object, "FreeButton", "TRY IT FREE", {0, 200, 300, 80}, panel, kController,
                       "_FreeButton"));
  addCloseButton(object, {400, -200}, panel, kController, "_CloseButton");
  object.setActive(false);
  return object;
}

}  // namespace

void buildMissionSelectionPanel(eng::Engine&, const MenuLayout& layout) {
  eng::Object* panel = layout.menu().missionSelectionPanel.get();
  if (!panel) return;
  auto& manager = panel->add<MissionSelectionManager>();
  manager.levelSelectionPanel = layout.menu().levelSelectionPanel;
  manager.missionSelectionPanel = layout.menu().missionSelectionPanel;
  manager.weaponShopPanel = layout.menu().weaponShopPanel;
  manager.weaponUpgradePanel = layout.menu().weaponUpgradePanel;
  manager.loadingPanel = layout.loadingPanel;

  // Top to bottom: the mission and its objectives, the two weapon slots with the swap button
  // between them and their upgrade buttons, then the supplies, the shop and the start button.
  manager.missionNumberText = addLabel(*panel, "MissionNumberText", "", {0, -245, 400, 56}, 40);
  manager.firstObjectiveText = addLabel(*panel, "FirstObjectiveText", "", {0, -188, 600, 36});
  manager.secondObjectiveText = addLabel(*panel, "SecondObjectiveText", "", {0, -153, 600, 36});
  manager.thirdObjectiveText = addLabel(*panel, "ThirdObjectiveText", "", {0, -118, 600, 36});

  manager.primaryWeapons = addWeaponDisplays(*panel, "Primary", -250);
  manager.secondaryWeapons = addWeaponDisplays(*panel, "Secondary", 250);
  eng::Button& swap = addButton(*panel, "SwitchButton", "Primary", {0, 10, 100, 80}, *panel,
                                kController, "_SwitchButton");
  manager.selectedWeaponText = swap.object().child("Text")->get<eng::Text>();
  addButton(*panel, "UpgradePrimaryWeaponButton", "UPGRADE", {-250, 150, 220, 64}, *panel,
            kController, "_UpgradePrimaryWeaponButton");
  addButton(*panel, "UpgradeSecondaryWeaponButton", "UPGRADE", {250, 150, 220, 64}, *panel,
            kController, "_UpgradeSecondaryWeaponButton");

  manager.grenadeAmountText = addSupply(*panel, "Grenade", "grenade_icon", "_BuyGrenadeButton",
                                        MissionSelectionManager::kGrenadePriceInCash, "CASH", -450);
  manager.healthKitAmountText =
      addSupply(*panel, "HealthKit", "icon_health_kit", "_BuyHealthKitButton",
                MissionSelectionManager::kHealthKitPriceInGold, "GOLD", -225);

  eng::Button& shop = addButton(*panel, "WeaponShopButton", "WEAPON SHOP", {100, 240, 180, 64},
                                *panel, kController, "WeaponActcall");
  shop.bind(*panel, kController, "_WeaponShopButton");
  addBackButton(*panel, *panel, kController, "_BackToLevelSelection");
  eng::Button& start = mainAction(addButton(*panel, "StartButton", "START", {340, 240, 200, 96},
                                            *panel, kController, "_StartButton"));
  addLabel(start.object(), "PriceText",
           std::to_string(MissionSelectionManager::kEnergyPerMission) + " ENERGY", {0, 30, 180, 28},
           18);

  eng::Image& energyAnim = addPicture(*panel, "EnergyAnim", "energy_spent", {340, 120, 200, 120});
  energyAnim.object().setActive(false);
  manager.energyAnim = energyAnim.object();

  manager.assualtPromotionPanel = addTrialOffer(*panel, "AssualtPromotionPanel", "MK16");
  manager.sniperPromotionPanel = addTrialOffer(*panel, "SniperPromotionPanel", "DragonOv");
}

}  // namespace scenes::menu
