#pragma once
// A bare menu for tests of the currency shops and of spending: the menu controller with its
// panels, labels and character, the sound-effect player, and stand-ins for the controllers of
// the weapon shop and the briefing that count their enable and disable steps. The menu start has
// run on a profile seeded before, so the main menu shows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/menu/main_menu_manager.h"
#include "scenes/shared_content.h"

namespace menu_test {

struct ControllerSteps {
  int enables = 0;
  int disables = 0;
};

// Stands in for a panel's own controller; the shops find it by its type name.
template <class Name>
class ControllerProbe : public eng::Behaviour<ControllerProbe<Name>> {
 public:
  static constexpr std::string_view kTypeName = Name::value;
  explicit ControllerProbe(ControllerSteps* steps) : steps_(steps) {}
  void onEnable() override { ++steps_->enables; }
  void onDisable() override { ++steps_->disables; }

 private:
  ControllerSteps* steps_;
};

struct WeaponShopName {
  static constexpr std::string_view value = "WeaponShopManager";
};
struct BriefingName {
  static constexpr std::string_view value = "MissionSelectionManager";
};

struct MenuFixture : ::testing::Test {
  ControllerSteps weaponShop;
  ControllerSteps briefing;
  eng::Engine engine;

  MenuFixture() {
    engine.prefs().setInt("FIRSTTIME", 1);
    engine.prefs().setInt("SOUND", 1);
    scenes::addSoundEffectPlayer(engine);
    eng::Object& canvas = engine.createObject("Canvas");
    auto& m = engine.createObject("MainMenuManager").add<menu::MainMenuManager>();
    for (auto [field, name] :
         std::vector<std::pair<eng::ObjectRef menu::MainMenuManager::*, const char*>>{
             {&menu::MainMenuManager::firstTimePanel, "firstTimePanel"},
             {&menu::MainMenuManager::mainMenuPanel, "mainMenuPanel"},
             {&menu::MainMenuManager::settingPanel, "settingPanel"},
             {&menu::MainMenuManager::quitPanel, "quitPanel"},
             {&menu::MainMenuManager::cashShopPanel, "cashShopPanel"},
             {&menu::MainMenuManager::goldShopPanel, "goldShopPanel"},
             {&menu::MainMenuManager::energyShopPanel, "energyShopPanel"},
             {&menu::MainMenuManager::weaponShopPanel, "weaponShopPanel"},
             {&menu::MainMenuManager::weaponUpgradePanel, "weaponUpgradePanel"},
             {&menu::MainMenuManager::missionSelectionPanel, "missionSelectionPanel"},
             {&menu::MainMenuManager::dailyRewardPanel, "dailyRewardPanel"},
             {&menu::MainMenuManager::spinWheelPanel, "spinWheelPanel"},
             {&menu::MainMenuManager::levelSelectionPanel, "levelSelectionPanel"},
             {&menu::MainMenuManager::megaPackPanel, "megaPackPanel"}}) {
      eng::Object& panel = engine.createObject(name, &canvas);
      panel.setActive(false);
      m.*field = panel;
    }
    object("weaponShopPanel").add<ControllerProbe<WeaponShopName>>(&weaponShop);
    object("missionSelectionPanel").add<ControllerProbe<BriefingName>>(&briefing);
    m.character = engine.createObject("Character");
    m.cashText = engine.createObject("CashText", &canvas).add<eng::Text>();
    m.goldText = engine.createObject("GoldText", &canvas).add<eng::Text>();
    m.energyText = engine.createObject("EnergyText", &canvas).add<eng::Text>();
    engine.runFrame(1.0 / 60);  // the menu start
  }

  menu::MainMenuManager& menu() { return *menu::MainMenuManager::Instance.get(); }
  eng::Object& object(const std::string& name) {
    eng::Object* o = engine.find(name, true);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
  std::string label(const std::string& name) { return object(name).get<eng::Text>()->text; }
  eng::PrefStore& prefs() { return engine.prefs(); }
  eng::RecordingHost& host() { return static_cast<eng::RecordingHost&>(engine.host()); }
  // The host reports that the video of that kind was watched.
  void videoWatched(int kind) {
    engine.hostMessages().post({"AndroidObj", "AdSuccessCallBack", std::to_string(kind)});
    engine.runFrame(1.0 / 60);
  }
};

}  // namespace menu_test
