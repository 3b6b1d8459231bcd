// The mission's buttons and the HUD parts the kit drives.
#include <algorithm>
#include <string>
#include <vector>

#include "mission_fixture.h"
#include "sounds_played.h"

namespace mission_test {
namespace {

// The first soundsPlayed call throws its result away to take the sounds of the start, so the exact
// comparisons further down see only what the buttons play. Pausing has to be silent while resuming
// has to click once.
TEST_F(MissionFixture, PauseFreezesTheTimerAndResumeBringsTheHudBack) {
  startMission(2);
  soundsPlayed(engine);
  gm()._PauseButton();
  EXPECT_TRUE(gm().isLevelPause);
  EXPECT_TRUE(shown(gm().pausePanel));
  EXPECT_FALSE(shown(gm().uiCanvas));
  EXPECT_EQ(engine.time().timeScale(), 0);
  EXPECT_TRUE(soundsPlayed(engine).empty());
  EXPECT_EQ(dynamic_cast<eng::RecordingHost&>(engine.host()).takeNew(),
            std::vector<std::string>{"ChaPing"});  // the interstitial, no reply awaited

  // Twenty frames of real time pass at time scale 0, so the timer may not move at all. After the
  // resume, one second at scale 1 takes one second off it, with 0.01 allowed for rounding over ten
  // frames.
  const float paused = gm().remainingTime;
  run(2);
  EXPECT_FLOAT_EQ(gm().remainingTime, paused);

  gm()._ResumeButton();
  EXPECT_FALSE(gm().isLevelPause);
  EXPECT_FALSE(shown(gm().pausePanel));
  EXPECT_TRUE(shown(gm().uiCanvas));
  EXPECT_TRUE(shown(gm().gamePlayPanel));
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_EQ(soundsPlayed(engine), std::vector<std::string>{"button"});
  run(1);
  EXPECT_NEAR(gm().remainingTime, paused - 1, 0.01f);
}

// Stock and hit points before the press, and what both must be after it. The stock is the stored
// preference, which can also be zero or negative.
struct HealthKitCase {
  int kits;
  float hitPoints;
  float maxHitPoints;
  int kitsAfter;
  float hitPointsAfter;
};

// With a maximum of 150, one kit takes 20 hit points to 150, but the bar measures against 100, so
// 1.5 is cut to a full 1. A stock of -2 has to behave like an empty one and stay at -2, in the
// preference and on the label.
TEST_F(MissionFixture, HealthKitHealsToTheMaximumWhileKitsLast) {
  for (HealthKitCase c : {HealthKitCase{3, 20, 100, 2, 100}, HealthKitCase{1, 20, 150, 0, 150},
                          HealthKitCase{0, 20, 100, 0, 20}, HealthKitCase{-2, 20, 100, -2, 20}}) {
    engine.prefs().setInt(keys::HealthKit, c.kits);
    startMission(1);
    player().hitPoints = c.hitPoints;
    player().maxHitPoints = c.maxHitPoints;
    // Writing hitPoints does not move the bar, and no frame runs before the checks, so the bar is
    // set by hand. The cases without a kit then expect it at 20 / 100 = 0.2.
    gm().UpdatePlayerHealth(c.hitPoints);
    engine.time().setTimeScale(0);  // works on a frozen panel too
    soundsPlayed(engine);

    gm()._HealthKitButton();
    EXPECT_EQ(soundsPlayed(engine), std::vector<std::string>{"button"});
    EXPECT_EQ(pref(keys::HealthKit), c.kitsAfter);
    EXPECT_FLOAT_EQ(player().hitPoints, c.hitPointsAfter);
    EXPECT_FLOAT_EQ(gm().healthFillImage->fillAmount(), std::min(c.hitPointsAfter / 100, 1.0f));
    EXPECT_EQ(text(gm().healthKitAmountText), std::to_string(c.kits > 0 ? c.kitsAfter : c.kits));
    // All the cases run on one engine, so the freeze is undone before the next level starts.
    engine.time().setTimeScale(1);
  }
}

// A kit is taken only when it heals: a press at full health, after death or once the mission is
// decided only clicks, and the HUD's kit button shows it by fading while that is so. On the frozen
// pause panel a hurt player still heals.
TEST_F(MissionFixture, HealthKitIsTakenOnlyWhenItHeals) {
  // The last field decides every expectation: icon and amount opaque and a kit spent when true,
  // both at alpha 0.4 and nothing spent when false.
  struct Case {
    const char* when;
    int kits;
    float hitPoints;
    bool paused, failed, complete;
    bool heals;
  };
  // The dead case has 0.5 hit points, not 0, so a remainder below one point must already count as
  // dead. The failed and completed cases keep two kits in stock, so only the state of the mission
  // can refuse the press.
  const Case cases[] = {
      {"hurt", 2, 40, false, false, false, true},
      {"hurt, paused", 2, 40, true, false, false, true},
      {"at full health", 2, 100, false, false, false, false},
      {"no kit left", 0, 40, false, false, false, false},
      {"dead", 2, 0.5f, false, false, false, false},
      {"the mission has failed", 2, 0, false, true, false, false},
      {"the mission is complete", 2, 40, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    engine.prefs().setInt(keys::HealthKit, c.kits);
    startMission(1);
    player().hitPoints = c.hitPoints;
    // The flags are written directly instead of playing the mission to its end, and before
    // frame(), because the alpha checked next has to reflect them.
    gm().isLevelFail = c.failed;
    gm().isLevelComplete = c.complete;
    if (c.paused) gm()._PauseButton();
    frame();
    const float faded = c.heals ? 1.0f : 0.4f;
    EXPECT_FLOAT_EQ(gm().healthKitIcon->color.a, faded);
    EXPECT_FLOAT_EQ(gm().healthKitAmountText->color.a, faded);
    soundsPlayed(engine);

    gm()._HealthKitButton();
    EXPECT_EQ(soundsPlayed(engine), std::vector<std::string>{"button"});
    EXPECT_EQ(pref(keys::HealthKit), c.heals ? c.kits - 1 : c.kits);
    EXPECT_FLOAT_EQ(player().hitPoints, c.heals ? 100 : c.hitPoints);
    // Healed to full, the button fades too, until the next hit.
    frame();
    // This holds for every case: either the press has just healed the player to full, or healing
    // was refused from the start. In the paused case the frame runs at time scale 0, and the alpha
    // must still drop from 1 to 0.4.
    EXPECT_FLOAT_EQ(gm().healthKitIcon->color.a, 0.4f);
    engine.time().setTimeScale(1);
  }
}

// The maximum is raised to 150 so that a refill to the maximum, as a health kit gives, cannot pass
// for the fixed 100 of the video.
TEST_F(MissionFixture, VideoHealthGivesExactlyAHundredOnceTheHostConfirms) {
  startMission(1);
  player().maxHitPoints = 150;
  player().hitPoints = 12;
  gm()._onVideoHelatPlane();
  EXPECT_TRUE(shown(gm().VideoHealtPlane));

  // Asking for the video grants nothing by itself: after ten frames without an answer the player
  // still has 12 hit points and the offer is still open.
  gm()._videoHelatButton();
  run(1);
  EXPECT_FLOAT_EQ(player().hitPoints, 12);
  EXPECT_TRUE(shown(gm().VideoHealtPlane));

  // The restart test posts the same "0" and gets a reload instead, so the identifier alone does
  // not tell the two rewards apart.
  hostConfirms("0");
  EXPECT_FLOAT_EQ(player().hitPoints, 100);
  EXPECT_FLOAT_EQ(gm().healthFillImage->fillAmount(), 1);
  EXPECT_FALSE(shown(gm().VideoHealtPlane));

  gm()._onVideoHelatPlane();
  gm()._closeVideoHelatPlane();
  EXPECT_FALSE(shown(gm().VideoHealtPlane));
}

// A player never watches a video for nothing: at full health, once dead, failed or done, the
// offer neither opens nor asks the host for a video.
TEST_F(MissionFixture, VideoHealthIsOfferedOnlyWhileItCanHelp) {
  struct Case {
    const char* when;
    float hitPoints;
    bool failed, complete;
  };
  const Case cases[] = {
      {"the player is dead", 0, false, false},
      {"the mission has failed", 0, true, false},
      {"the mission is complete", 80, false, true},
      {"the player is at full health", 100, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    startMission(1);
    player().hitPoints = c.hitPoints;
    gm().isLevelFail = c.failed;
    gm().isLevelComplete = c.complete;
    auto& host = dynamic_cast<eng::RecordingHost&>(engine.host());
    // Empties the host's record of earlier messages, so that the check after the press sees only
    // what the press sent.
    host.takeNew();
    gm()._onVideoHelatPlane();
    EXPECT_FALSE(shown(gm().VideoHealtPlane));
    // The button is pressed although its panel never opened, so it has to refuse on its own. The
    // confirmation that follows was not asked for and must not heal either: the completed
    // mission's 80 hit points stay 80.
    gm()._videoHelatButton();
    EXPECT_TRUE(host.takeNew().empty());
    hostConfirms("0");
    EXPECT_FLOAT_EQ(player().hitPoints, c.hitPoints);
  }
}

// The picture belongs to the weapon in hand, not to its number: "DragonOv" is weapon 9, while its
// picture is at index 3 of scopeSprites. The cross hair is shown exactly while the overlay is not.
TEST_F(MissionFixture, ScopeOverlayFollowsTheZoomWithTheWeaponsPicture) {
  startMission(1);
  auto& weapons = *player().sibling<kit::PlayerWeapons>();
  ASSERT_TRUE(weapons.draw(9));  // "DragonOv"
  const eng::ObjectRef crossHair = gm().scopes[0];

  gm().EnableScopeImage();
  EXPECT_TRUE(shown(gm().scopeImage.owner()));
  EXPECT_EQ(gm().scopeSprite->sprite, "scope-DragonOv");
  EXPECT_FALSE(shown(crossHair));

  gm().DiableScopeImage();
  EXPECT_FALSE(shown(gm().scopeImage.owner()));
  EXPECT_TRUE(shown(crossHair));

  // Only sniper weapons have a picture; any other keeps the last one.
  ASSERT_TRUE(weapons.draw(3));
  gm().EnableScopeImage();
  EXPECT_EQ(gm().scopeSprite->sprite, "scope-DragonOv");
}

TEST_F(MissionFixture, HeadShotNoticeAndHealthBar) {
  startMission(1);
  gm().ShowHeadShotText();
  EXPECT_TRUE(shown(gm().headShotText));
  gm().UpdatePlayerHealth(37);
  EXPECT_FLOAT_EQ(gm().healthFillImage->fillAmount(), 0.37f);
}

// A button handler as a member pointer, so one test body can press either, and the value it must
// leave in NextButtonPressed.
struct LeaveCase {
  void (mission::GameManager::*button)();
  int nextButtonPressed;
};

TEST_F(MissionFixture, NextAndQuitLeaveToTheMenuNextMarksLevelSelection) {
  for (LeaveCase c : {LeaveCase{&mission::GameManager::_NextButton, 1},
                      LeaveCase{&mission::GameManager::_QuitButton, 0}}) {
    // The Next case leaves a 1 behind, which would otherwise make the Quit case fail.
    engine.prefs().setInt(keys::NextButtonPressed, 0);
    startMission(6);
    completeWith(100);
    run(2.1);
    soundsPlayed(engine);

    (gm().*c.button)();
    EXPECT_EQ(engine.time().timeScale(), 1);
    EXPECT_EQ(soundsPlayed(engine), std::vector<std::string>{"button"});
    EXPECT_EQ(pref(keys::NextButtonPressed), c.nextButtonPressed);
    // Leaving does not move the stored level on, even after a completed mission.
    EXPECT_EQ(pref(keys::SelectedLevelIndex), 6);
    EXPECT_TRUE(shown(gm().loadingPanel));
    EXPECT_FALSE(shown(gm().levelCompletePanel));
    // The panel checks have to come before these frames: once the menu has replaced the mission,
    // Instance is empty and gm() would have nothing to dereference.
    frame();
    frame();
    EXPECT_EQ(engine.scenes().activeName(), "MainMenu");
    EXPECT_FALSE(mission::GameManager::Instance);
  }
}

TEST_F(MissionFixture, RestartReloadsTheLevelOnlyAfterTheHostConfirms) {
  startMission(8);
  player().startSequence(gm().ShowLevelFail());
  run(1);
  // The scene is called "Game" before and after a restart, so only the controller's serial shows
  // whether a reload took place. It must stay the same while the host has not answered and differ
  // afterwards.
  const uint64_t failedController = gm().serial();

  gm()._RestartButton();
  run(1);
  EXPECT_EQ(gm().serial(), failedController);
  EXPECT_TRUE(shown(gm().levelFailPanel));
  EXPECT_EQ(engine.time().timeScale(), 0);

  hostConfirms("0");
  EXPECT_EQ(engine.time().timeScale(), 1);
  EXPECT_TRUE(shown(gm().loadingPanel));
  frame();
  frame();
  EXPECT_EQ(engine.scenes().activeName(), "Game");
  EXPECT_NE(gm().serial(), failedController);
  EXPECT_FALSE(gm().isLevelFail);
  EXPECT_EQ(gm().currentLevel, 8);
  // Spawners are counted from 0, so level 8 uses index 7.
  EXPECT_TRUE(shown(gm().enemySpawners[7]));
}

TEST_F(MissionFixture, PromotionUnlockButtonsOnlyAnswerTheTap) {
  startMission(2);
  soundsPlayed(engine);
  gm().PurchaseUnlockMK16();
  gm().PurchaseUnlockDragonOv();
  EXPECT_EQ(soundsPlayed(engine), (std::vector<std::string>{"button", "button"}));
}

}  // namespace
}  // namespace mission_test
