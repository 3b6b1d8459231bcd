#pragma once
// The mission scene's controller: sets the level up from the selected level, runs the mission
// timer, counts kills, decides stars and rewards, carries the mission's buttons and HUD, and is the
// only way out of the mission scene. The shooter kit and the mission's other components reach it
// through Instance.
//
// Sources by concern: game_manager.cpp (registry, single instance, panels, loading, analytics),
// level_setup.cpp (mission start, level table, timer), objectives.cpp (objectives, kills,
// completion, rewards, failure), controls.cpp (the mission's buttons), hud.cpp (health bar,
// head-shot notice, scope overlay).
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/kit/mission_link.h"
#include "game/kit/player.h"

namespace mission {

struct LevelObjectives;

class GameManager : public eng::Behaviour<GameManager>, public kit::MissionLink {
 public:
  static constexpr std::string_view kTypeName = "GameManager";
  static void describe(eng::TypeBuilder<GameManager>& t);

  static inline eng::ComponentRef<GameManager> Instance;

  // Set by the scene.
  eng::ObjectRef uiCanvas;  // the HUD canvas: the panel switch hides it, resuming shows it
  eng::ObjectRef gamePlayPanel;
  eng::ObjectRef pausePanel;
  eng::ObjectRef levelCompletePanel;
  eng::ObjectRef levelFailPanel;
  eng::ObjectRef loadingPanel;
  eng::ObjectRef assualtPromotionPanel;
  eng::ObjectRef sniperPromotionPanel;
  eng::ObjectRef star_1;  // authored inactive: completion only ever shows stars
  eng::ObjectRef star_2;
  eng::ObjectRef star_3;
  eng::ObjectRef headShotText;  // hides itself again
  eng::ObjectRef VideoHealtPlane;
  eng::ComponentRef<eng::Button> videoHealthButton;  // the pause panel's way to VideoHealtPlane
  eng::ComponentRef<kit::Player> player;
  eng::ComponentRef<eng::Text> enemyKilledText;
  eng::ComponentRef<eng::Image> healthKitIcon;  // the health kit button's picture
  eng::ComponentRef<eng::Text> healthKitAmountText;
  eng::ComponentRef<eng::Text> grenadeAmountText;
  eng::ComponentRef<eng::Text> firstObjectiveText;
  eng::ComponentRef<eng::Text> secondObjectiveText;
  eng::ComponentRef<eng::Text> thirdObjectiveText;
  eng::ComponentRef<eng::Text> cashRewardText;
  eng::ComponentRef<eng::Text> goldRewardText;
  eng::ComponentRef<eng::Image> healthFillImage;
  eng::ComponentRef<eng::Image> scopeImage;
  eng::ComponentRef<eng::Image> scopeSprite;
  std::vector<std::string> scopeSprites;  // one per sniper weapon, weapon number - 6
  std::vector<eng::ObjectRef> scopes;     // hidden while the scope overlay shows
  std::vector<std::string> skyboxMaterials;
  std::vector<eng::ObjectRef> environments;       // authored inactive
  std::vector<eng::ObjectRef> playerSpawnPoints;  // level n starts at entry n - 1
  std::vector<eng::ObjectRef> enemySpawners;      // level n activates entry n - 1

  // Mission state.
  int headShots = 0;  // the kit adds one per head-shot kill
  int totalEnemies = 0;
  int enemyKilled = 0;
  float totalTime = 0;  // the scene's value holds outside levels 1 to 30
  float remainingTime = 0;
  bool isLevelPause = false;
  bool isLevelComplete = false;
  bool isLevelFail = false;
  eng::Color newColor{0, 0, 0, 0};  // fog colour being applied
  bool activateBulletTime = false;  // read by the kit: the kill that completes the mission
  int currentLevel = 0;

  void onAwake() override;
  void onStart() override;
  void onUpdate() override;

  // Creation, level setup, panels, loading and analytics.
  void MakeSingleton();
  void InitTime();
  void InitLevel();
  void ShowPanel(eng::ObjectRef panelToShow);
  void LevelEvent(const std::string& value);
  // The only way out of the mission scene; callers start it on the controller.
  eng::Sequence ShowLoading(std::string sceneName);

  // Objectives, kills, completion, rewards and failure.
  void InitMissions();
  void UpdateText();
  void OnEnemyKilled();
  eng::Sequence ShowLevelComplete();
  void SetOneStar();
  void SetTwoStars();
  void SetThreeStars();
  void lingqu();
  void ThreeLingQu();
  void ThreeLingquBack();
  // The kit starts it on the player's object when the player dies.
  eng::Sequence ShowLevelFail();

  // The mission's buttons, and the reward handlers the host bridge runs after a video.
  void _PauseButton();
  void _ResumeButton();
  void _RestartButton();
  void RestartBack();
  void _QuitButton();
  void _NextButton();
  void _HealthKitButton();
  void _onVideoHelatPlane();
  void _closeVideoHelatPlane();
  void _videoHelatButton();
  void videoHelatBack();
  void _CloseButton();
  void PurchaseUnlockMK16();
  void PurchaseUnlockDragonOv();
  // Whether the pointer is the player's aim: the mission running with only its HUD up and the
  // window in front. Anywhere else (a panel, another scene) the pointer is free for the menus.
  bool wantsPointerCaptured() const;

  // HUD, called by the kit.
  void UpdatePlayerHealth(float hitPoints);
  void ShowHeadShotText();
  void EnableScopeImage();
  void DiableScopeImage();

 private:
  static void describeFields(eng::TypeBuilder<GameManager>& t);
  static void describeOperations(eng::TypeBuilder<GameManager>& t);

  // Inspector forms of the operations that take a panel, a number or start a sequence.
  void showPanelNamed(const std::string& panelField);
  void updatePlayerHealthText(const std::string& hitPoints);
  void startShowLoading(const std::string& sceneName);
  void startShowLevelComplete();
  void startShowLevelFail();
  std::string newColorText() const;

  int storedLevel() const;
  void applyStarRule(const LevelObjectives& objectives);
  void writeStars(int stars);
  void leaveTo(std::string sceneName);
  bool healingHelps() const;
  bool healthKitHelps() const;
  void showHealingButtons();

  bool tripleRewardCollected_ = false;

 public:
  // What the kit reports and asks (kit_link.cpp).
  kit::Player* missionPlayer() const override { return player.get(); }
  void reportPlayerHealth(float hitPoints) override { UpdatePlayerHealth(hitPoints); }
  void reportScope(bool zoomed) override;
  void reportEnemyKilled() override { OnEnemyKilled(); }
  bool bulletTimeActive() const override { return activateBulletTime; }
  void reportHeadShotKill() override;
  void reportGrenadesChanged() override { UpdateText(); }
  eng::Sequence failureSequence() override { return ShowLevelFail(); }
  bool aimKillCamBullet(eng::Object& bullet, eng::Object& struckPart,
                        eng::Object& hitObject) override;
};

}  // namespace mission
