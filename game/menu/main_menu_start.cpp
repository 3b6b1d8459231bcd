// Creation, the menu start, the panel switch and the balance labels.
#include <string>

#include "engine/singleton.h"
#include "game/common/panel_switch.h"
#include "game/common/scene_refs.h"
#include "game/menu/main_menu_manager.h"
#include "game/profile/keys.h"
#include "game/profile/profile.h"

namespace menu {

namespace keys = profile::keys;

void MainMenuManager::describe(eng::TypeBuilder<MainMenuManager>& t) {
  t.field("firstTimePanel", &MainMenuManager::firstTimePanel)
      .field("mainMenuPanel", &MainMenuManager::mainMenuPanel)
      .field("settingPanel", &MainMenuManager::settingPanel)
      .field("quitPanel", &MainMenuManager::quitPanel)
      .field("cashShopPanel", &MainMenuManager::cashShopPanel)
      .field("goldShopPanel", &MainMenuManager::goldShopPanel)
      .field("energyShopPanel", &MainMenuManager::energyShopPanel)
      .field("weaponShopPanel", &MainMenuManager::weaponShopPanel)
      .field("weaponUpgradePanel", &MainMenuManager::weaponUpgradePanel)
      .field("missionSelectionPanel", &MainMenuManager::missionSelectionPanel)
      .field("dailyRewardPanel", &MainMenuManager::dailyRewardPanel)
      .field("spinWheelPanel", &MainMenuManager::spinWheelPanel)
      .field("levelSelectionPanel", &MainMenuManager::levelSelectionPanel)
      .field("megaPackPanel", &MainMenuManager::megaPackPanel)
      .field("character", &MainMenuManager::character)
      .field("musicOFFButton", &MainMenuManager::musicOFFButton)
      .field("soundOFFButton", &MainMenuManager::soundOFFButton)
      .field("cashText", &MainMenuManager::cashText)
      .field("goldText", &MainMenuManager::goldText)
      .field("energyText", &MainMenuManager::energyText)
      .field("backgroundMusic", &MainMenuManager::backgroundMusic);

  t.handler("UpdateText", &MainMenuManager::UpdateText);
  t.handler("_PlayButton", &MainMenuManager::_PlayButton)
      .handler("_SettingButton", &MainMenuManager::_SettingButton)
      .handler("_MusicButton", &MainMenuManager::_MusicButton)
      .handler("_SoundButton", &MainMenuManager::_SoundButton)
      .handler("_QuitButton", &MainMenuManager::_QuitButton)
      .handler("_YesButton", &MainMenuManager::_YesButton)
      .handler("_RateButton", &MainMenuManager::_RateButton)
      .handler("_ShareButton", &MainMenuManager::_ShareButton)
      .handler("_PrivacyButton", &MainMenuManager::_PrivacyButton)
      .handler("MoreGame", &MainMenuManager::MoreGame)
      .handler("KeFu", &MainMenuManager::KeFu)
      .handler("Hide", &MainMenuManager::Hide)
      .handler("CleanPackageData", &MainMenuManager::CleanPackageData)
      .handler("_WeaponShopButton", &MainMenuManager::_WeaponShopButton)
      .handler("_DailyBonusButton", &MainMenuManager::_DailyBonusButton)
      .handler("_SpinWheelButton", &MainMenuManager::_SpinWheelButton)
      .handler("_BackToMainMenu", &MainMenuManager::_BackToMainMenu)
      .handler("_CollectFirstTimeRewardButton", &MainMenuManager::_CollectFirstTimeRewardButton)
      .handler("back", &MainMenuManager::back)
      .handler("_CloseMegaPackPanel", &MainMenuManager::_CloseMegaPackPanel)
      .handler("_MegaPack", &MainMenuManager::_MegaPack)
      .handler("_UnlockAllLevels", &MainMenuManager::_UnlockAllLevels);
  describeShops(t);
}

void MainMenuManager::onAwake() {
  eng::claimSingleton(Instance, *this);
  // Looked up by a surplus copy too: it is harmless, and its object is already on its way out.
  if (eng::Object* music = engine().find("BackgroundMusic"))
    backgroundMusic = music->get<eng::AudioSource>();
}

// Runs once per load of the menu scene, after every object of the scene exists.
void MainMenuManager::onStart() {
  eng::PrefStore& prefs = engine().prefs();

  if (profile::countLaunch(prefs)) {
    game::setShown(character, false);
    game::setShown(megaPackPanel, true);
  }

  if (prefs.getInt(keys::NextButtonPressed) == 1) {
    prefs.setInt(keys::NextButtonPressed, 0);
    ShowPanel(levelSelectionPanel);
  } else {
    ShowPanel(mainMenuPanel);
  }

  UpdateText();

  // The welcome panel belongs between the seeding's upgrade levels and its cash reset; showing it
  // after the whole seeding is the same, since switching panels writes no key. It comes back at
  // every start until its starting kit is collected, so a game closed on it loses nothing.
  if (profile::seedIfFirstRun(prefs)) prefs.setInt(keys::FirstTimePending, 1);
  if (prefs.getInt(keys::FirstTimePending) == 1) ShowPanel(firstTimePanel);

  const bool musicOn = prefs.getInt(keys::Music) == 1;
  game::setShown(musicOFFButton, !musicOn);
  if (eng::AudioSource* music = backgroundMusic.get()) music->mute = !musicOn;

  const bool soundOn = prefs.getInt(keys::Sound) == 1;
  game::setShown(soundOFFButton, !soundOn);

  profile::restoreLoadout(prefs);
}

void MainMenuManager::ShowPanel(eng::ObjectRef panelToShow) {
  game::switchPanel(
      {mainMenuPanel, firstTimePanel, settingPanel, quitPanel, cashShopPanel, goldShopPanel,
       energyShopPanel, weaponShopPanel, dailyRewardPanel, spinWheelPanel, levelSelectionPanel,
       weaponUpgradePanel, missionSelectionPanel},
      eng::ObjectRef());
  // The switch also closes any open shop. The controllers that shop paused are switched back on
  // while their panels are hidden, so each refreshes as usual the next time its panel is shown
  // instead of staying off for good (buying energy from the briefing leaves this way).
  for (const UnderlyingController& paused : underlyingControllers())
    paused.controller->setEnabled(true);
  game::setShown(panelToShow, true);
}

void MainMenuManager::UpdateText() {
  const eng::PrefStore& prefs = engine().prefs();
  game::setText(cashText, std::to_string(prefs.getInt(keys::Cash)));
  game::setText(goldText, std::to_string(prefs.getInt(keys::Gold)));
  game::setText(energyText, std::to_string(prefs.getInt(keys::Energy)));
}

}  // namespace menu
