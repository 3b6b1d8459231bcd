// Kills, the completion with stars, rewards and unlock, the tripled reward and the failure.
#include <algorithm>
#include <string>
#include <vector>

#include "mission_fixture.h"

namespace mission_test {
namespace {

// One finished mission and the stars it should leave. A storedBefore of 0 means the level has no
// stored rating at all, as the test then skips writing the key.
struct StarCase {
  const char* what;
  int level;
  float hitPoints;
  int headShots;
  bool timeLeft;
  int storedBefore;
  int expected;
};
void PrintTo(const StarCase& c, std::ostream* os) {
  *os << c.what;
}

class StarRuleTest : public MissionFixture, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarRuleTest, StoresAndShowsTheStars) {
  const StarCase& c = GetParam();
  SCOPED_TRACE(c.what);
  if (c.storedBefore) engine.prefs().setInt(keys::levelStar(c.level), c.storedBefore);
  startMission(c.level);
  completeWith(c.hitPoints, c.headShots, c.timeLeft);

  EXPECT_EQ(pref(keys::levelStar(c.level)), c.expected);
  // Stars fill up from the first: a rating of 2 shows star_1 and star_2. activeSelf is needed
  // because the panel around them is still hidden at this moment.
  EXPECT_EQ(gm().star_1->activeSelf(), c.expected >= 1);
  EXPECT_EQ(gm().star_2->activeSelf(), c.expected >= 2);
  EXPECT_EQ(gm().star_3->activeSelf(), c.expected >= 3);
}

// The rows sit on the edges of the rules. On level 1, late, 60 hit points still earn 2 stars and
// 59.9 earn 1, so the limit itself counts; on level 4 the same holds for 55 against 54. Level 3
// gives no second star for head shots without the time. A replay keeps the better rating: 10 hit
// points and late would be 1, but a stored 3 stays 3 and is also what the panel shows.
INSTANTIATE_TEST_SUITE_P(
    Levels, StarRuleTest,
    ::testing::Values(StarCase{"level 1, in time and healthy", 1, 100, 0, true, 0, 3},
                      StarCase{"level 1 replayed badly keeps 3", 1, 10, 0, false, 3, 3},
                      StarCase{"level 1, 60 hp is over 60% HP", 1, 60, 0, false, 0, 2},
                      StarCase{"level 1, 59.9 hp, late", 1, 59.9f, 0, false, 0, 1},
                      StarCase{"level 1 replayed late keeps 2", 1, 10, 0, false, 2, 2},
                      StarCase{"level 3, head shots but late: no two-star step", 3, 100, 4, false,
                               0, 1},
                      StarCase{"level 4, 55 hp but late", 4, 55, 0, false, 0, 2},
                      StarCase{"level 4, in time but 54 hp", 4, 54, 0, true, 0, 1},
                      StarCase{"level 4, both", 4, 55, 0, true, 0, 3},
                      StarCase{"level 2, 2 head shots and 60 hp", 2, 60, 2, true, 0, 2}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The rating is fixed inside the second kill() call, when headShots is still 3. The step to 4
// comes after it, so the mission keeps 1 star although the final count would meet the goal.
TEST_F(MissionFixture, HeadShotOfTheCompletingKillDoesNotCount) {
  startMission(3);  // head shots >= 4, in time
  player().hitPoints = 100;
  gm().headShots = 3;
  kill();
  kill();
  gm().headShots += 1;  // the kit counts the completing kill's head shot afterwards
  EXPECT_EQ(pref(keys::levelStar(3)), 1);
}

TEST_F(MissionFixture, SecondKillArmsBulletTimeAndStartsTheCompletion) {
  startMission(1);
  kill();
  EXPECT_FALSE(gm().activateBulletTime);
  EXPECT_FALSE(gm().isLevelComplete);
  EXPECT_EQ(text(gm().enemyKilledText), "1/2");
  // Reaching the target sets both flags within this call; no frame has to pass.
  kill();
  EXPECT_TRUE(gm().activateBulletTime);
  EXPECT_TRUE(gm().isLevelComplete);
  EXPECT_EQ(text(gm().enemyKilledText), "2/2");
}

// A cash of 0 marks a level outside the campaign, for which the test expects no payment, no stars
// and untouched labels.
struct RewardCase {
  int level;
  int cash;
  int gold;
  std::string unlocks;
};
void PrintTo(const RewardCase& c, std::ostream* os) {
  *os << "level " << c.level;
}

class RewardTest : public MissionFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, PaysAndUnlocksAtOnce) {
  const RewardCase& c = GetParam();
  engine.prefs().setInt(keys::Cash, 1000);
  engine.prefs().setInt(keys::Gold, 10);
  startMission(c.level);
  completeWith(100);

  // No frame has run since the last kill, so the payment must already be stored. It is added to
  // what the player had: level 1 takes 1000 to 1150.
  EXPECT_EQ(pref(keys::Cash), 1000 + c.cash);
  EXPECT_EQ(pref(keys::Gold), 10 + c.gold);
  // The next level's key is written even where nothing is paid: level 40 still sets LEVEL-41.
  EXPECT_EQ(pref(c.unlocks), 1);
  if (c.cash) {
    EXPECT_EQ(text(gm().cashRewardText), std::to_string(c.cash));
    EXPECT_EQ(text(gm().goldRewardText), std::to_string(c.gold));
  } else {
    EXPECT_EQ(text(gm().cashRewardText), "authored");
    EXPECT_FALSE(engine.prefs().has(keys::levelStar(c.level)));
    EXPECT_FALSE(gm().star_1->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RewardTest,
    ::testing::Values(RewardCase{1, 150, 5, "LEVEL-2"}, RewardCase{3, 150, 10, "LEVEL-4"},
                      RewardCase{24, 390, 12, "LEVEL-25"}, RewardCase{30, 500, 70, "LEVEL-31"},
                      RewardCase{0, 0, 0, "LEVEL-1"}, RewardCase{40, 0, 0, "LEVEL-41"}));

TEST_F(MissionFixture, CompletionPanelFreezesTheGameTwoSecondsLater) {
  startMission(1);
  completeWith(100);
  EXPECT_EQ(
      engine.analytics().takeNew(),
      (std::vector<std::string>{version() + "_LevelStart_1", version() + "_LevelComplete_1"}));
  // 1.9 s and then 2.1 s in total bracket the two second wait.
  run(1.9);
  EXPECT_FALSE(shown(gm().levelCompletePanel));
  EXPECT_EQ(engine.time().timeScale(), 1);
  run(0.2);
  EXPECT_TRUE(shown(gm().levelCompletePanel));
  EXPECT_FALSE(shown(gm().uiCanvas));
  EXPECT_EQ(engine.time().timeScale(), 0);
  EXPECT_EQ(engine.log().all().back(), "游戏胜利");
  EXPECT_FALSE(shown(gm().assualtPromotionPanel));
  EXPECT_FALSE(shown(gm().sniperPromotionPanel));
}

struct PromotionCase {
  int level;
  const char* key;
  eng::ObjectRef mission::GameManager::*panel;
};

TEST_F(MissionFixture, AcceptedWeaponTrialShowsItsPromotionOnItsLevel) {
  for (PromotionCase c :
       {PromotionCase{2, "ASSUALTPROMOTION", &mission::GameManager::assualtPromotionPanel},
        PromotionCase{5, "SNIPERPROMOTION", &mission::GameManager::sniperPromotionPanel}}) {
    // The completion panel freezes the clock, so the second pass needs the scale back at 1 for its
    // own wait to run out.
    engine.time().setTimeScale(1);
    engine.prefs().setInt(c.key, 2);
    startMission(c.level);
    completeWith(100);
    run(2.1);
    EXPECT_EQ(pref(c.key), 3);
    EXPECT_TRUE(shown(gm().*c.panel)) << c.key;

    gm()._CloseButton();
    EXPECT_FALSE(shown(gm().assualtPromotionPanel));
    EXPECT_FALSE(shown(gm().sniperPromotionPanel));
  }
}

// A grenade that kills two, or a kill counted after the target, adds to the counter only.
TEST_F(MissionFixture, CompletionPaysUnlocksAndRatesOncePerMission) {
  startMission(1);
  completeWith(100);
  const int cash = pref(keys::Cash);
  const int gold = pref(keys::Gold);
  // With the unlock and the rating removed, a second completion would give itself away by writing
  // them again.
  engine.prefs().remove(keys::level(2));
  engine.prefs().remove(keys::levelStar(1));
  engine.analytics().takeNew();

  kill();  // during the wait
  EXPECT_EQ(text(gm().enemyKilledText), "3/2");
  run(2.1);
  EXPECT_EQ(engine.time().timeScale(), 0);
  // Game time has to run again, or a wrongly started second wait could not finish within the 3 s
  // below and would go unnoticed.
  engine.time().setTimeScale(1);
  kill();  // after the panel
  EXPECT_EQ(gm().enemyKilled, 4);
  EXPECT_EQ(text(gm().enemyKilledText), "4/2");
  run(3);

  EXPECT_EQ(pref(keys::Cash), cash);
  EXPECT_EQ(pref(keys::Gold), gold);
  EXPECT_FALSE(engine.prefs().has(keys::level(2)));
  EXPECT_FALSE(engine.prefs().has(keys::levelStar(1)));
  EXPECT_TRUE(engine.analytics().takeNew().empty());
  EXPECT_EQ(engine.time().timeScale(), 1);  // no second freeze
}

TEST_F(MissionFixture, TripleRewardAfterTheVideoPaysTwiceMoreAndLeavesToLevelSelection) {
  startMission(10);
  completeWith(100);
  run(2.1);
  // The press alone pays nothing; the cash stays at level 10's plain reward of 250 until the host
  // reports success.
  gm().ThreeLingQu();
  EXPECT_EQ(pref(keys::Cash), 250);
  EXPECT_EQ(pref(keys::NextButtonPressed), 0);

  hostConfirms("1");
  // Twice the reward comes on top: 250 + 500 = 750 cash, and 22 + 44 = 66 gold.
  EXPECT_EQ(pref(keys::Cash), 750);
  EXPECT_EQ(pref(keys::Gold), 66);
  EXPECT_EQ(pref(keys::NextButtonPressed), 1);
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_TRUE(shown(gm().loadingPanel));
  const std::vector<std::string>& log = engine.log().all();
  EXPECT_EQ(std::count(log.begin(), log.end(), "10"), 2);  // each payment logs the level

  auto& host = dynamic_cast<eng::RecordingHost&>(engine.host());
  // Empties the record of earlier host calls, so that the check after the second press concerns
  // that press alone.
  host.takeNew();
  gm().ThreeLingQu();  // a second press while the mission leaves asks for no video
  EXPECT_TRUE(host.takeNew().empty());
  hostConfirms("1");  // and a repeated success message pays nothing more
  EXPECT_EQ(pref(keys::Cash), 750);
  frame();
  EXPECT_EQ(engine.scenes().activeName(), "MainMenu");
}

TEST_F(MissionFixture, TripleRewardWaitsForTheHost) {
  startMission(10);
  completeWith(100);
  run(2.1);
  gm().ThreeLingQu();
  // The game is frozen here, so this second is real time; without the host's message it must bring
  // neither money nor a scene change.
  run(1);
  EXPECT_EQ(pref(keys::Cash), 250);
  EXPECT_TRUE(shown(gm().levelCompletePanel));
  EXPECT_EQ(engine.time().timeScale(), 0);
  EXPECT_EQ(engine.scenes().activeName(), "Game");
}

TEST_F(MissionFixture, FailureShowsItsPanelHalfASecondLaterAndStoresNothing) {
  startMission(4);
  player().startSequence(gm().ShowLevelFail());  // as the kit does on the player's death
  // The flag is up before a frame has run; the panel alone waits.
  EXPECT_TRUE(gm().isLevelFail);
  run(0.4);
  EXPECT_FALSE(shown(gm().levelFailPanel));
  run(0.2);
  EXPECT_TRUE(shown(gm().levelFailPanel));
  EXPECT_FALSE(shown(gm().uiCanvas));
  EXPECT_EQ(engine.time().timeScale(), 0);
  EXPECT_FALSE(engine.prefs().has(keys::levelStar(4)));
  EXPECT_FALSE(engine.prefs().has(keys::level(5)));
}

// Two waits overlap: the completion panel is due 2 s after the kills, the failure panel 0.5 s
// after a death at 1 s, so failure comes first at about 1.5 s. What the kills stored stays, as it
// was written before the death.
TEST_F(MissionFixture, DeathDuringTheCompletionWaitShowsFailureAndKeepsTheWinnings) {
  startMission(1);
  completeWith(100);
  run(1);
  player().startSequence(gm().ShowLevelFail());
  // Long enough to outlast both waits, so a completion panel that still opened late would be
  // caught.
  run(5);
  EXPECT_TRUE(shown(gm().levelFailPanel));
  EXPECT_FALSE(shown(gm().levelCompletePanel));
  EXPECT_EQ(engine.time().timeScale(), 0);
  EXPECT_EQ(pref(keys::levelStar(1)), 3);
  EXPECT_EQ(pref(keys::level(2)), 1);
  EXPECT_EQ(pref(keys::Cash), 150);
}

}  // namespace
}  // namespace mission_test
