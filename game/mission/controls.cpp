// The mission's buttons: pause and resume, restart, quit, next, health kit, video health and
// the weapon-trial promotion panels. Every way out of the mission sets the time scale back to 1
// first, since the pause, completion and failure panels freeze the game.
#include "game/common/scene_refs.h"
#include "game/host/android_tool.h"
#include "game/kit/player.h"
#include "game/mission/game_manager.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"

namespace mission {

namespace keys = profile::keys;

void GameManager::_PauseButton() {
  host::AndroidTool::single().Ad2Func();
  isLevelPause = true;
  ShowPanel(pausePanel);
  engine().time().setTimeScale(0);
  showHealingButtons();  // the panel's full-health offer is right from its first frame
}

bool GameManager::wantsPointerCaptured() const {
  const bool playing = !isLevelPause && !isLevelComplete && !isLevelFail;
  // Fingers play through the on-screen controls and tap the HUD's buttons: nothing to hold. The
  // player's rig is hidden while the intro plays: the pointer is free for its skip button.
  const bool touching = engine().input().lastDevice() == eng::Device::Touch;
  const kit::Player* rig = player.get();
  return playing && !touching && engine().input().focused() && engine().time().timeScale() > 0 &&
         game::isShown(gamePlayPanel) && !game::isShown(VideoHealtPlane) && rig &&
         rig->isActiveAndEnabled();
}

void GameManager::_ResumeButton() {
  engine().time().setTimeScale(1);
  shell::playButtonSound();
  isLevelPause = false;
  ShowPanel(gamePlayPanel);
  game::setShown(uiCanvas, true);  // the panel switch has just hidden it
}

void GameManager::_RestartButton() {
  host::AndroidTool::single().CallAdEvent(host::AndroidToolEnum::None,
                                          host::AdCallBack(*this, "RestartBack"));
}

// Reloading the active scene plays the same level again with a fresh controller.
void GameManager::RestartBack() {
  engine().time().setTimeScale(1);
  leaveTo(engine().scenes().activeName());
}

void GameManager::_QuitButton() {
  engine().time().setTimeScale(1);
  shell::playButtonSound();
  leaveTo("MainMenu");
}

// The menu opens on level selection, where the next level is chosen.
void GameManager::_NextButton() {
  engine().time().setTimeScale(1);
  shell::playButtonSound();
  engine().prefs().setInt(keys::NextButtonPressed, 1);
  leaveTo("MainMenu");
}

// Needs no game time, so it also works on a frozen panel. A kit is only taken when it heals; any
// other press only clicks.
void GameManager::_HealthKitButton() {
  shell::playButtonSound();
  if (!healthKitHelps()) return;
  eng::PrefStore& prefs = engine().prefs();
  prefs.setInt(keys::HealthKit, prefs.getInt(keys::HealthKit) - 1);
  kit::Player* p = player.get();
  p->hitPoints = p->maxHitPoints;
  UpdatePlayerHealth(p->hitPoints);
  UpdateText();
}

// Healing only helps a living player below full health in a mission still being played: a kit or
// a video spent at full health, after death or once the mission is decided would buy nothing.
bool GameManager::healingHelps() const {
  const kit::Player* p = player.get();
  return p && p->alive() && p->hitPoints < p->maxHitPoints && !isLevelFail && !isLevelComplete;
}

bool GameManager::healthKitHelps() const {
  return engine().prefs().getInt(keys::HealthKit) > 0 && healingHelps();
}

void GameManager::_onVideoHelatPlane() {
  if (healingHelps()) game::setShown(VideoHealtPlane, true);
}

void GameManager::_closeVideoHelatPlane() {
  game::setShown(VideoHealtPlane, false);
}

void GameManager::_videoHelatButton() {
  if (!healingHelps()) return;
  host::AndroidTool::single().CallAdEvent(host::AndroidToolEnum::None,
                                          host::AdCallBack(*this, "videoHelatBack"));
}

// A fixed 100, the health bar's full scale, whatever the player's maximum.
void GameManager::videoHelatBack() {
  game::setShown(VideoHealtPlane, false);
  if (kit::Player* p = player.get()) {
    p->hitPoints = 100;
    UpdatePlayerHealth(p->hitPoints);
  }
  UpdateText();
}

void GameManager::_CloseButton() {
  shell::playButtonSound();
  game::setShown(assualtPromotionPanel, false);
  game::setShown(sniperPromotionPanel, false);
}

// The weapons themselves are unlocked in the weapon shop; here the buttons only answer the tap.
void GameManager::PurchaseUnlockMK16() {
  shell::playButtonSound();
}

void GameManager::PurchaseUnlockDragonOv() {
  shell::playButtonSound();
}

}  // namespace mission
