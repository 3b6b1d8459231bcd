// The registry, the single instance, the panel switch, the way out of the mission and analytics.
#include "game/mission/game_manager.h"

#include <charconv>
#include <utility>

#include "engine/singleton.h"
#include "game/common/application.h"
#include "game/common/panel_switch.h"
#include "game/profile/keys.h"

namespace mission {

// The strings registered below are names that text elsewhere must match: controls.cpp passes
// "RestartBack" and "videoHelatBack" to host::AdCallBack in exactly the spelling of the handlers
// here, so rename both sides together.
void GameManager::describe(eng::TypeBuilder<GameManager>& t) {
  describeFields(t);
  describeOperations(t);
}

// Scene references come first, then the mission's running state. The two .naming calls belong to
// the field just before them, scopeSprites and skyboxMaterials, which hold asset names as plain
// strings instead of references; a field inserted between the pair would take over the tag.
void GameManager::describeFields(eng::TypeBuilder<GameManager>& t) {
  t.field("uiCanvas", &GameManager::uiCanvas)
      .field("gamePlayPanel", &GameManager::gamePlayPanel)
      .field("pausePanel", &GameManager::pausePanel)
      .field("levelCompletePanel", &GameManager::levelCompletePanel)
      .field("levelFailPanel", &GameManager::levelFailPanel)
      .field("loadingPanel", &GameManager::loadingPanel)
      .field("assualtPromotionPanel", &GameManager::assualtPromotionPanel)
      .field("sniperPromotionPanel", &GameManager::sniperPromotionPanel)
      .field("star_1", &GameManager::star_1)
      .field("star_2", &GameManager::star_2)
      .field("star_3", &GameManager::star_3)
      .field("headShotText", &GameManager::headShotText)
      .field("VideoHealtPlane", &GameManager::VideoHealtPlane)
      .field("videoHealthButton", &GameManager::videoHealthButton)
      .field("player", &GameManager::player)
      .field("enemyKilledText", &GameManager::enemyKilledText)
      .field("healthKitIcon", &GameManager::healthKitIcon)
      .field("healthKitAmountText", &GameManager::healthKitAmountText)
      .field("grenadeAmountText", &GameManager::grenadeAmountText)
      .field("firstObjectiveText", &GameManager::firstObjectiveText)
      .field("secondObjectiveText", &GameManager::secondObjectiveText)
      .field("thirdObjectiveText", &GameManager::thirdObjectiveText)
      .field("cashRewardText", &GameManager::cashRewardText)
      .field("goldRewardText", &GameManager::goldRewardText)
      .field("healthFillImage", &GameManager::healthFillImage)
      .field("scopeImage", &GameManager::scopeImage)
      .field("scopeSprite", &GameManager::scopeSprite)
      .field("scopeSprites", &GameManager::scopeSprites)
      .naming(eng::AssetKind::Sprite)
      .field("scopes", &GameManager::scopes)
      .field("skyboxMaterials", &GameManager::skyboxMaterials)
      .naming(eng::AssetKind::Skybox)
      .field("environments", &GameManager::environments)
      .field("playerSpawnPoints", &GameManager::playerSpawnPoints)
      .field("enemySpawners", &GameManager::enemySpawners);

  // newColor is registered through its getter and so reads as hex text, while the other entries
  // here bind straight to their members.
  t.field("headShots", &GameManager::headShots)
      .field("totalEnemies", &GameManager::totalEnemies)
      .field("enemyKilled", &GameManager::enemyKilled)
      .field("totalTime", &GameManager::totalTime)
      .field("remainingTime", &GameManager::remainingTime)
      .field("isLevelPause", &GameManager::isLevelPause)
      .field("isLevelComplete", &GameManager::isLevelComplete)
      .field("isLevelFail", &GameManager::isLevelFail)
      .property("newColor", &GameManager::newColorText)
      .field("activateBulletTime", &GameManager::activateBulletTime)
      .field("currentLevel", &GameManager::currentLevel);
}

// Operations that take a panel or a number, or that return a sequence, are registered through a
// private wrapper under the public name, so "ShowPanel" reaches showPanelNamed and "ShowLoading"
// reaches startShowLoading.
void GameManager::describeOperations(eng::TypeBuilder<GameManager>& t) {
  t.handler("MakeSingleton", &GameManager::MakeSingleton)
      .handler("InitTime", &GameManager::InitTime)
      .handler("InitLevel", &GameManager::InitLevel)
      .handler("InitMissions", &GameManager::InitMissions)
      .handler("UpdateText", &GameManager::UpdateText)
      .handler("ShowPanel", &GameManager::showPanelNamed)
      .handler("LevelEvent", &GameManager::LevelEvent)
      .handler("ShowLoading", &GameManager::startShowLoading)
      .handler("OnEnemyKilled", &GameManager::OnEnemyKilled)
      .handler("ShowLevelComplete", &GameManager::startShowLevelComplete)
      .handler("SetOneStar", &GameManager::SetOneStar)
      .handler("SetTwoStars", &GameManager::SetTwoStars)
      .handler("SetThreeStars", &GameManager::SetThreeStars)
      .handler("lingqu", &GameManager::lingqu)
      .handler("ThreeLingQu", &GameManager::ThreeLingQu)
      .handler("ThreeLingquBack", &GameManager::ThreeLingquBack)
      .handler("ShowLevelFail", &GameManager::startShowLevelFail);

  t.handler("_PauseButton", &GameManager::_PauseButton)
      .handler("_ResumeButton", &GameManager::_ResumeButton)
      .handler("_RestartButton", &GameManager::_RestartButton)
      .handler("RestartBack", &GameManager::RestartBack)
      .handler("_QuitButton", &GameManager::_QuitButton)
      .handler("_NextButton", &GameManager::_NextButton)
      .handler("_HealthKitButton", &GameManager::_HealthKitButton)
      .handler("_onVideoHelatPlane", &GameManager::_onVideoHelatPlane)
      .handler("_closeVideoHelatPlane", &GameManager::_closeVideoHelatPlane)
      .handler("_videoHelatButton", &GameManager::_videoHelatButton)
      .handler("videoHelatBack", &GameManager::videoHelatBack)
      .handler("_CloseButton", &GameManager::_CloseButton)
      .handler("PurchaseUnlockMK16", &GameManager::PurchaseUnlockMK16)
      .handler("PurchaseUnlockDragonOv", &GameManager::PurchaseUnlockDragonOv);

  // The text form is bound here; the kit reaches the float form directly through
  // reportPlayerHealth.
  t.handler("UpdatePlayerHealth", &GameManager::updatePlayerHealthText)
      .handler("ShowHeadShotText", &GameManager::ShowHeadShotText)
      .handler("EnableScopeImage", &GameManager::EnableScopeImage)
      .handler("DiableScopeImage", &GameManager::DiableScopeImage);
}

void GameManager::onAwake() {
  MakeSingleton();
  // The claim has to come first, because this test reads the Instance it sets. A controller that
  // does not hold Instance after the claim never links itself to the kit.
  if (Instance.get() == this) kit::linkMission(*this);
}

// Every fresh load of the mission scene installs its own controller: the previous one went
// with its scene, and its handle no longer resolves.
void GameManager::MakeSingleton() {
  eng::claimSingleton(Instance, *this);
}

// The HUD panel is not among the panels switched off: it lives inside the HUD canvas.
void GameManager::ShowPanel(eng::ObjectRef panelToShow) {
  // Passing gamePlayPanel still leaves uiCanvas hidden, so a caller that wants the HUD back must
  // show the canvas after this call, as _ResumeButton does.
  game::switchPanel({uiCanvas, pausePanel, levelCompletePanel, levelFailPanel, loadingPanel},
                    panelToShow);
}

// The event name is version, value and stored level joined by underscores: "LevelStart" with level
// 7 selected ends in "_LevelStart_7".
void GameManager::LevelEvent(const std::string& value) {
  engine().analytics().customEvent(std::string(game::kApplication.version) + "_" + value + "_" +
                                   std::to_string(storedLevel()));
}

// Callers set the time scale back to 1 first, so the loading panel is seen moving.
eng::Sequence GameManager::ShowLoading(std::string sceneName) {
  std::shared_ptr<const eng::SceneLoad> load = engine().scenes().loadAsync(std::move(sceneName));
  ShowPanel(loadingPanel);
  // The sequence keeps its own share of load across the wait, so the address of done stays valid
  // until it resumes.
  co_await eng::WaitUntil{&load->done};
}

// Returns without waiting for the load. The name is handed on by value because a sequence can
// outlive this call, and a reference would then point at a parameter that is gone.
void GameManager::leaveTo(std::string sceneName) {
  startSequence(ShowLoading(std::move(sceneName)));
}

// Read from the preferences on each call instead of from currentLevel: onStart runs InitTime
// before InitLevel has filled that member in.
int GameManager::storedLevel() const {
  return engine().prefs().getInt(profile::keys::SelectedLevelIndex);
}

void GameManager::showPanelNamed(const std::string& panelField) {
  // Built anew on each call from this controller's own references; a static table would keep those
  // of the first controller after a reload.
  const std::pair<std::string_view, eng::ObjectRef> panels[] = {
      {"uiCanvas", uiCanvas},
      {"gamePlayPanel", gamePlayPanel},
      {"pausePanel", pausePanel},
      {"levelCompletePanel", levelCompletePanel},
      {"levelFailPanel", levelFailPanel},
      {"loadingPanel", loadingPanel},
  };
  // The match is exact and case-sensitive. An unknown name falls out of the loop and leaves the
  // panels as they are.
  for (const auto& [name, panel] : panels)
    if (name == panelField) return ShowPanel(panel);
}

// Takes the text only if all of it is one number: "75" fills the bar to 0.75, while "75hp", an
// empty string or a value too large for a float changes nothing. Only the bar moves; the player's
// hitPoints stay as they were.
void GameManager::updatePlayerHealthText(const std::string& hitPoints) {
  float value = 0;
  const char* end = hitPoints.data() + hitPoints.size();
  auto [rest, error] = std::from_chars(hitPoints.data(), end, value);
  if (error == std::errc() && rest == end) UpdatePlayerHealth(value);
}

void GameManager::startShowLoading(const std::string& sceneName) {
  leaveTo(sceneName);
}

void GameManager::startShowLevelComplete() {
  startSequence(ShowLevelComplete());
}

// Runs the sequence on this controller, unlike the kit, which gets it from failureSequence and
// starts it on the player's object.
void GameManager::startShowLevelFail() {
  startSequence(ShowLevelFail());
}

// Stays the hex form of all zeros on a level without fog, since onStart clears newColor and
// InitLevel sets it only when the level's row has fog.
std::string GameManager::newColorText() const {
  return newColor.toHex();
}

}  // namespace mission
