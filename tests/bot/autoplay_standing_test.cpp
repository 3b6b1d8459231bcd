// The autoplay bot standing still on each level's start point with the best sniper rifle: what
// a level gives away to a player who never takes a step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bot/autoplay_bot.h"
#include "engine/engine.h"
#include "game/controls/player_actions.h"
#include "game/kit/player.h"
#include "game/kit/queries.h"
#include "game/mission/game_manager.h"
#include "game/mission/game_play_controller.h"
#include "game/profile/keys.h"
#include "game/profile/weapon_catalogue.h"
#include "scenes/game/level_placements.h"
#include "scenes/scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kMostSeconds = 180;  // of game time on one level, a bound the look-round ends

// Only the "MSR", its damage, magazine and range at level 4, and no grenade: it snipes.
void sniperOnly(eng::PrefStore& prefs) {
  const profile::WeaponEntry* msr = profile::findWeapon("MSR");
  ASSERT_NE(msr, nullptr);
  prefs.setInt(profile::ownershipKey(*msr), 1);
  for (auto stat :
       {profile::UpgradeStat::Damage, profile::UpgradeStat::Bullets, profile::UpgradeStat::Range})
    prefs.setInt(profile::upgradeLevelKey(msr->name, stat), 4);
  profile::equip(prefs, *msr);
  prefs.setInt(profile::keys::Grenade, 0);
  prefs.setInt(profile::keys::HealthKit, 5);
}

enum class Outcome { Won, Lost, NothingInSight, OutOfTime };
struct Stand {
  Outcome outcome = Outcome::Lost;
  int kills = 0;
  float strayed = 0;  // metres the player's feet moved over the ground from the start
};

// Plays the level with the bot rooted to the start, zooming and firing at whatever it sees,
// until the mission ends or it has looked all the way round with nobody in sight.
Stand standAndFire(int level) {
  eng::Engine engine;
  engine.random().seed(static_cast<uint32_t>(level));
  scenes::registerAll(engine.scenes());
  engine.prefs().setInt(profile::keys::SelectedLevelIndex, level);
  sniperOnly(engine.prefs());
  engine.scenes().load(scenes::kGame);
  engine.applySceneLoad();
  engine.runFrame(kFrame);
  if (level == 1)  // the intro would only keep the player off the stage
    for (eng::Component* c : engine.componentsOfType(mission::GamePlayController::kTypeName))
      static_cast<mission::GamePlayController*>(c)->_SkipButton();

  bot::BotSkill skill;
  skill.standStill = true;
  skill.sniperFrom = 0;     // the sniper rifle at every range...
  skill.assaultEngage = 0;  // ...even with its magazine empty
  bot::AutoplayBot bot(engine, kFrame, static_cast<uint32_t>(level), skill);
  kit::Player* player = kit::findPlayer(engine);
  EXPECT_NE(player, nullptr);
  if (!player) return {};
  auto* actions = player->sibling<controls::PlayerActions>();
  EXPECT_NE(actions, nullptr);
  if (!actions) return {};
  const eng::Vec3 start = player->object().transform().position();
  actions->setDriver(&bot);
  Stand stand{Outcome::OutOfTime};
  for (double t = 0; t < kMostSeconds && stand.outcome == Outcome::OutOfTime; t += kFrame) {
    const mission::GameManager* gm = mission::GameManager::Instance.get();
    if (!gm) break;
    stand.kills = gm->enemyKilled;
    if (gm->isLevelComplete)
      stand.outcome = Outcome::Won;
    else if (gm->isLevelFail)
      stand.outcome = Outcome::Lost;
    else if (bot.lookedRoundInVain())
      stand.outcome = Outcome::NothingInSight;
    else
      engine.runFrame(kFrame);
  }
  eng::Vec3 moved = player->object().transform().position() - start;
  stand.strayed = std::hypot(moved.x, moved.z);
  actions->setDriver(nullptr);
  return stand;
}

// A level can be won from its start point without a step on no more than 3 of the 30: the
// rest hide their enemies from it, or keep them beyond what a standing player can finish.
TEST(AutoplayBot, StandingAtTheStartWithTheBestSniperRifleWinsFewLevels) {
  int won = 0, firstBlood = 0;
  std::string wonLevels;
  for (int level = 1; level <= scenes::game::kLevelCount; ++level) {
    SCOPED_TRACE(level);
    Stand stand = standAndFire(level);
    EXPECT_LT(stand.strayed, 0.3f) << "it took a step";
    if (stand.kills > 0) ++firstBlood;
    if (stand.outcome == Outcome::Won) {
      ++won;
      wonLevels += " " + std::to_string(level);
    }
  }
  EXPECT_LE(won, 3) << "won without moving:" << wonLevels;
  // It does fire: what it sees from some starts, it brings down.
  EXPECT_GT(firstBlood, 0);
}

}  // namespace
