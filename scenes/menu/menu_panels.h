#pragma once
// The builders of the menu scene's panel contents, one per panel owner, each called once from
// scenes::buildMainMenu after the layout exists.
#include "engine/engine.h"
#include "scenes/menu/menu_layout.h"

namespace scenes::menu {

// The main menu, first-time, settings (with the login panel), quit, currency shop, mega pack and
// loading panels, the balance bar, the cross-promotion banner and the background music.
void buildMainMenuPanels(eng::Engine& engine, const MenuLayout& layout);

// The six days of the daily reward with their receive buttons and received markers.
void buildDailyRewardPanel(eng::Engine& engine, const MenuLayout& layout);

// The prize wheel with its pointer, free and paid spin buttons, countdown and reward panel.
void buildSpinWheelPanel(eng::Engine& engine, const MenuLayout& layout);

// The level list: three pages of ten level buttons with their locks and stars, the page locks,
// the page buttons and the star total.
void buildLevelSelectionPanel(eng::Engine& engine, const MenuLayout& layout);

// The mission briefing: objectives, weapon displays for both slots, supplies, the start button
// with its energy animation, and the two loan offers.
void buildMissionSelectionPanel(eng::Engine& engine, const MenuLayout& layout);

// The weapon shop: assault, sniper and elite package tabs, a card per weapon with its price, buy,
// video offer, equip and upgrade buttons and the equipped marker, and the two packages.
void buildWeaponShopPanel(eng::Engine& engine, const MenuLayout& layout);

// The upgrade panel: the selected weapon's picture and name, the four stat tabs with their level
// bars, the price with its currency icon, the upgrade button and its effect.
void buildWeaponUpgradePanel(eng::Engine& engine, const MenuLayout& layout);

// The notice that the profile is played but cannot be saved, over everything else while open.
void buildProfileNotice(eng::Engine& engine, const MenuLayout& layout);

}  // namespace scenes::menu
