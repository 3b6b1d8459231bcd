// Objective lines, HUD counters, kill counting, the completion with its stars, reward and unlock,
// the tripled reward after a video, and the failure.
#include <limits>

#include "engine/sequence.h"
#include "game/common/scene_refs.h"
#include "game/host/android_tool.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_table.h"
#include "game/mission/objective_table.h"
#include "game/profile/balance.h"
#include "game/profile/keys.h"
#include "game/shell/sound_effects.h"
#include "game/sound/clip_names.h"

namespace mission {

namespace keys = profile::keys;

void GameManager::InitMissions() {
  game::setText(firstObjectiveText, std::string(kMainObjective));
  const std::optional<LevelObjectives> objectives = levelObjectives(storedLevel());
  if (!objectives) return;
  game::setText(secondObjectiveText, std::string(objectives->secondObjective));
  game::setText(thirdObjectiveText, std::string(objectives->thirdObjective));
}

void GameManager::UpdateText() {
  const eng::PrefStore& prefs = engine().prefs();
  game::setText(enemyKilledText, std::to_string(enemyKilled) + "/" + std::to_string(totalEnemies));
  game::setText(healthKitAmountText, std::to_string(prefs.getInt(keys::HealthKit)));
  game::setText(grenadeAmountText, std::to_string(prefs.getInt(keys::Grenade)));
}

void GameManager::OnEnemyKilled() {
  if (totalEnemies - enemyKilled == 1) activateBulletTime = true;
  enemyKilled += 1;
  UpdateText();
  if (enemyKilled >= totalEnemies) startSequence(ShowLevelComplete());
}

// The first step runs inside the kill that reached the target, so the stars see that instant's
// hit points, head shots and time. Everything a completion earns is written before any panel
// shows, so leaving the scene at any later moment keeps it.
eng::Sequence GameManager::ShowLevelComplete() {
  // A completion pays, unlocks and rates once: a grenade that kills two, or a kill counted after
  // the target, only adds to the counter.
  if (isLevelComplete) co_return;
  LevelEvent("LevelComplete");
  isLevelComplete = true;

  eng::PrefStore& prefs = engine().prefs();
  if (const std::optional<LevelObjectives> objectives = levelObjectives(storedLevel())) {
    applyStarRule(*objectives);
    profile::addToBalance(prefs, keys::Cash, objectives->cash);
    profile::addToBalance(prefs, keys::Gold, objectives->gold);
    game::setText(cashRewardText, std::to_string(objectives->cash));
    game::setText(goldRewardText, std::to_string(objectives->gold));
  }
  // Unlocks the next level, even past the last one (completing 30 writes level 31's key). No
  // level follows the largest storable index.
  if (const int level = storedLevel(); level < std::numeric_limits<int>::max())
    prefs.setInt(keys::level(level + 1), 1);

  co_await eng::WaitSeconds{2};
  ShowPanel(levelCompletePanel);
  shell::playEffect(std::string(sound::clips::kMissionComplete));
  engine().log().write("游戏胜利");

  const int level = storedLevel();
  if (prefs.getInt(keys::AssaultPromotion) == 2 && level == 2) {
    prefs.setInt(keys::AssaultPromotion, 3);
    game::setShown(assualtPromotionPanel, true);
  } else if (prefs.getInt(keys::SniperPromotion) == 2 && level == 5) {
    prefs.setInt(keys::SniperPromotion, 3);
    game::setShown(sniperPromotionPanel, true);
  }
  engine().time().setTimeScale(0);
}

void GameManager::applyStarRule(const LevelObjectives& objectives) {
  const kit::Player* p = player.get();
  const MissionResult result{p ? p->hitPoints : 0, headShots, remainingTime};
  const int stored = engine().prefs().getInt(keys::levelStar(storedLevel()));
  switch (keepBest(starGrant(objectives, result), stored)) {
    case 3:
      return SetThreeStars();
    case 2:
      return SetTwoStars();
    default:
      return SetOneStar();
  }
}

void GameManager::SetOneStar() {
  writeStars(1);
  game::setShown(star_1, true);
}

void GameManager::SetTwoStars() {
  writeStars(2);
  game::setShown(star_1, true);
  game::setShown(star_2, true);
}

void GameManager::SetThreeStars() {
  writeStars(3);
  game::setShown(star_1, true);
  game::setShown(star_2, true);
  game::setShown(star_3, true);
}

void GameManager::writeStars(int stars) {
  engine().prefs().setInt(keys::levelStar(storedLevel()), stars);
}

void GameManager::lingqu() {
  const int level = storedLevel();
  engine().log().write(std::to_string(level));
  if (const std::optional<LevelObjectives> objectives = levelObjectives(level)) {
    eng::PrefStore& prefs = engine().prefs();
    profile::addToBalance(prefs, keys::Cash, objectives->cash);
    profile::addToBalance(prefs, keys::Gold, objectives->gold);
  }
}

// The reward is tripled once a mission: after that the button asks for no more videos, which
// could only be watched for nothing while the mission is on its way out.
void GameManager::ThreeLingQu() {
  if (tripleRewardCollected_) return;
  host::AndroidTool::single().CallAdEvent(host::AndroidToolEnum::AddCoins,
                                          host::AdCallBack(*this, "ThreeLingquBack"));
}

// Twice more on top of the completion's payment: the level's reward three times in all.
void GameManager::ThreeLingquBack() {
  tripleRewardCollected_ = true;
  lingqu();
  lingqu();
  engine().time().setTimeScale(1);
  shell::playButtonSound();
  engine().prefs().setInt(keys::NextButtonPressed, 1);
  leaveTo("MainMenu");
}

eng::Sequence GameManager::ShowLevelFail() {
  isLevelFail = true;
  co_await eng::WaitSeconds{0.5};
  ShowPanel(levelFailPanel);
  shell::playEffect(std::string(sound::clips::kMissionFailed));
  engine().time().setTimeScale(0);
}

}  // namespace mission
