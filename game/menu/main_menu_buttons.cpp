// The main menu's own buttons: navigation, settings, service calls to the host, the first-time
// reward and the offers.
#include <string>

#include "game/common/application.h"
#include "game/common/scene_refs.h"
#include "game/common/store_pages.h"
#include "game/host/android_tool.h"
#include "game/menu/main_menu_manager.h"
#include "game/profile/keys.h"
#include "game/profile/profile.h"
#include "game/profile/weapon_catalogue.h"
#include "game/shell/sound_effects.h"

namespace menu {

namespace keys = profile::keys;

namespace {
constexpr int kLastLevelKey = 31;  // completing level 30 writes "LEVEL-31" too
constexpr int kMegaPackLevel = 5;
}  // namespace

void MainMenuManager::_PlayButton() {
  shell::playButtonSound();
  ShowPanel(levelSelectionPanel);
}

void MainMenuManager::_SettingButton() {
  shell::playButtonSound();
  ShowPanel(settingPanel);
}

// The marker over the button tells the current state: shown means the music is off.
void MainMenuManager::_MusicButton() {
  shell::playButtonSound();
  eng::Object* marker = musicOFFButton.get();
  if (!marker) return;
  const bool turnOn = marker->activeSelf();
  engine().prefs().setInt(keys::Music, turnOn ? 1 : 0);
  marker->setActive(!turnOn);
  if (eng::AudioSource* music = backgroundMusic.get()) music->mute = !turnOn;
}

// The click comes after the write: the effects player reads the setting before it plays, so
// switching the effects on is heard and switching them off is already silent.
void MainMenuManager::_SoundButton() {
  if (eng::Object* marker = soundOFFButton.get()) {
    const bool turnOn = marker->activeSelf();
    engine().prefs().setInt(keys::Sound, turnOn ? 1 : 0);
    marker->setActive(!turnOn);
  }
  shell::playButtonSound();
}

void MainMenuManager::_QuitButton() {
  shell::playButtonSound();
  ShowPanel(quitPanel);
}

void MainMenuManager::_YesButton() {
  host::AndroidTool::single().Quit();
}

void MainMenuManager::_RateButton() {
  engine().host().openUrl(std::string(game::store_pages::kDetailsPage) +
                          std::string(game::kApplication.identifier));
}

// Placed in the settings layout, with nothing behind them yet.
void MainMenuManager::_ShareButton() {}
void MainMenuManager::_PrivacyButton() {}

void MainMenuManager::MoreGame() {
  host::AndroidTool::single().MoreGame();
}
void MainMenuManager::KeFu() {
  host::AndroidTool::single().KeFu();
}
void MainMenuManager::Hide() {
  host::AndroidTool::single().Hide();
}
void MainMenuManager::CleanPackageData() {
  host::AndroidTool::single().CleanPackageData();
}

void MainMenuManager::_WeaponShopButton() {
  shell::playButtonSound();
  ShowPanel(weaponShopPanel);
}

void MainMenuManager::_DailyBonusButton() {
  shell::playButtonSound();
  ShowPanel(dailyRewardPanel);
}

void MainMenuManager::_SpinWheelButton() {
  shell::playButtonSound();
  ShowPanel(spinWheelPanel);
}

void MainMenuManager::_BackToMainMenu() {
  shell::playButtonSound();
  game::setShown(character, true);
  ShowPanel(mainMenuPanel);
}

void MainMenuManager::_CollectFirstTimeRewardButton() {
  back();
}

void MainMenuManager::back() {
  shell::playBonusSound();
  ShowPanel(mainMenuPanel);
  profile::grantFirstTimeReward(engine().prefs());
  engine().prefs().remove(keys::FirstTimePending);
  UpdateText();
}

void MainMenuManager::_CloseMegaPackPanel() {
  game::setShown(megaPackPanel, false);
  game::setShown(character, true);
}

// The offer panel stays open after the grant; the player closes it.
void MainMenuManager::_MegaPack() {
  shell::playButtonSound();
  eng::PrefStore& prefs = engine().prefs();
  const std::string_view mk16 = "MK16";
  prefs.setInt(mk16, 1);
  prefs.setInt(profile::upgradeLevelKey(mk16, profile::UpgradeStat::Damage), kMegaPackLevel);
  prefs.setInt(profile::upgradeLevelKey(mk16, profile::UpgradeStat::Bullets), kMegaPackLevel);
  prefs.setInt(profile::upgradeLevelKey(mk16, profile::UpgradeStat::Range), kMegaPackLevel);
}

void MainMenuManager::_UnlockAllLevels() {
  shell::playButtonSound();
  for (int n = 1; n <= kLastLevelKey; ++n) engine().prefs().setInt(keys::level(n), 1);
}

}  // namespace menu
