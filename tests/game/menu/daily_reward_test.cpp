/*
 * Runs the daily reward controller against a settable clock and checks what it leaves in the
 * prefs, the panel's markers and buttons, and the sounds played. State passes from one panel load
 * to the next through the prefs: a state per day, the next day's number and the date stamp of the
 * last check that counted. A test seeds or builds up those prefs, opens the panel at a chosen
 * second to run the check, and may then claim through the controller. Times count from one fixed
 * start, so a test's expected stamps come from the same offsets it opens at. The last test builds
 * the real menu panel and claims by pressing its button.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/menu/daily_reward_manager.h"
#include "game/menu/main_menu_manager.h"
#include "game/profile/keys.h"
#include "game/shell/music_controller.h"
#include "scenes/menu/menu_panels.h"
#include "sounds_played.h"
#include "standalone_layout.h"

namespace {

namespace keys = profile::keys;
using menu::DailyRewardManager;
using Days = std::array<int, 6>;

// An evening before a leap day: the stamps cross midnight, month end and "PM".
constexpr eng::DateTime kStart{2024, 2, 28, 21, 30, 15};
constexpr int64_t kDay = 24 * 60 * 60;

// Index d stands for day d + 1 here and in the button list below. Both lists must stay in day
// order, because openAt wires the objects and expectShown reads them by the same index.
constexpr std::array kMarkerFields{
    &DailyRewardManager::day01Received, &DailyRewardManager::day02Received,
    &DailyRewardManager::day03Received, &DailyRewardManager::day04Received,
    &DailyRewardManager::day05Received, &DailyRewardManager::day06Received};
constexpr std::array kButtonFields{
    &DailyRewardManager::day01ReceiveButton, &DailyRewardManager::day02ReceiveButton,
    &DailyRewardManager::day03ReceiveButton, &DailyRewardManager::day04ReceiveButton,
    &DailyRewardManager::day05ReceiveButton, &DailyRewardManager::day06ReceiveButton};

// The daily reward panel as the menu scene holds it: hidden, with hidden markers and buttons.
// Each open() is one load of the menu scene: showing the panel creates its controller, which
// runs the daily check. No menu controller unless a test adds one.
struct DailyPanel {
  eng::Engine engine;
  // Bound from the engine, so it has to be declared after it; both live as long as the fixture,
  // which is how saved days survive a panel reload.
  eng::PrefStore& prefs = engine.prefs();
  eng::Object* panel = nullptr;
  DailyRewardManager* manager = nullptr;
  std::array<eng::Object*, 6> markers{};
  std::array<eng::Object*, 6> buttons{};

  DailyPanel() {
    eng::Object& player = engine.createObject("MusicController");
    player.add<eng::AudioSource>();
    // The clip name is what the claim sound test reads back as "bonus".
    player.add<shell::MusicController>().bonusAudioClip = "bonus";
    prefs.setInt(keys::Sound, 1);
    engine.clock().set(kStart);
  }

  // The offset is measured from kStart, not from the previous call: openAt(60) followed by
  // openAt(kDay) is one day after the start, not a day and a minute. The prefs are left alone, so
  // the new controller finds what the last one saved.
  DailyRewardManager& openAt(int64_t secondsAfterStart) {
    if (panel) {
      engine.destroy(*panel);
      engine.runFrame(1.0 / 60);
    }
    // Set after the frame that follows the old panel's destruction, so nothing in that frame can
    // shift the time the new check reads.
    engine.clock().set(kStart.addSeconds(secondsAfterStart));
    panel = &engine.createObject("dailyRewardPanel");
    // Hidden until all twelve fields are wired, since showing the panel is what runs the check and
    // the check shows markers and buttons.
    panel->setActive(false);
    manager = &panel->add<DailyRewardManager>();
    for (size_t d = 0; d < 6; ++d) {
      buttons[d] = &engine.createObject("ReceiveButton", panel);
      buttons[d]->setActive(false);
      markers[d] = &engine.createObject("Received", panel);
      markers[d]->setActive(false);
      manager->*kButtonFields[d] = *buttons[d];
      manager->*kMarkerFields[d] = *markers[d];
    }
    panel->setActive(true);
    return *manager;
  }

  // Reads the saved states: -1 is claimed, 1 claimable, 0 locked. The keys count days from 1, the
  // array from 0.
  Days days() const {
    Days states{};
    for (int d = 1; d <= 6; ++d) states[d - 1] = prefs.getInt(keys::day(d));
    return states;
  }
  void setDays(const Days& states) {
    for (int d = 1; d <= 6; ++d) prefs.setInt(keys::day(d), states[d - 1]);
  }
  // Uses the engine's current date format, so a test that switches region gets its expected stamp
  // in that region too.
  std::string stamp(int64_t secondsAfterStart) {
    return engine.dateFormat().format(kStart.addSeconds(secondsAfterStart));
  }
  // An initialised profile whose last check was at kStart.
  void lastCheckedAtStart(const Days& states, int nextDay) {
    // With this flag set the check skips its first-time step, which would otherwise make day 1
    // claimable over the states set below.
    prefs.setInt(keys::FirstTimeReward, 1);
    setDays(states);
    prefs.setInt(keys::NextDay, nextDay);
    prefs.setString(keys::PlayDate, stamp(0));
  }

  // Claimed days show their marker, claimable days their button, locked days neither.
  void expectShown(const Days& states) const {
    for (size_t d = 0; d < 6; ++d) {
      SCOPED_TRACE("day " + std::to_string(d + 1));
      if (states[d] == -1) {
        EXPECT_TRUE(markers[d]->activeSelf());
      }
      if (states[d] == 1) {
        EXPECT_TRUE(buttons[d]->activeSelf());
      }
      if (states[d] == 0) {
        EXPECT_FALSE(markers[d]->activeSelf());
        EXPECT_FALSE(buttons[d]->activeSelf());
      }
    }
  }
};

TEST(DailyReward, FirstVisitMakesDayOneClaimableAndStampsTheCheck) {
  DailyPanel p;
  p.openAt(0);
  EXPECT_EQ(p.prefs.getInt(keys::FirstTimeReward), 1);
  EXPECT_EQ(p.days(), (Days{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.prefs.getInt(keys::NextDay), 0);
  EXPECT_EQ(p.prefs.getString(keys::PlayDate), p.stamp(0));
  p.expectShown(p.days());
  // expectShown looks only at the button of a claimable day, so its marker is checked here.
  EXPECT_FALSE(p.markers[0]->activeSelf());

  // The first-time step runs once: a later load keeps the claimed day.
  p.manager->_ReceiveDailyRewardButton();
  p.openAt(60);
  EXPECT_EQ(p.days(), (Days{-1, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(p.markers[0]->activeSelf());
}

struct CheckCase {
  const char* name;
  Days before;
  int nextDay;
  int64_t elapsed;
  Days after;
  // True when the check is expected to write a new stamp at the elapsed time, false when the stamp
  // from kStart must remain.
  bool stampMoves;
};

// With day 2 named and 86400 seconds gone, day 2 turns from 0 to 1 and the stamp moves; at 86340
// seconds neither happens. The stamp also moves when a whole day passes but nothing can unlock, as
// with an unclaimed day or a next day of 7. Going back exactly seven days keeps the stamp, and one
// second further replaces it. The check never changes the next day's number in these cases; claims
// do that.
TEST(DailyReward, TheCheckUnlocksOnlyTheNamedDayAfterAWholeDay) {
  const std::vector<CheckCase> cases = {
      {"a minute short of a day", {-1, 0, 0, 0, 0, 0}, 2, kDay - 60, {-1, 0, 0, 0, 0, 0}, false},
      {"a whole day", {-1, 0, 0, 0, 0, 0}, 2, kDay, {-1, 1, 0, 0, 0, 0}, true},
      {"day 1 unclaimed for days", {1, 0, 0, 0, 0, 0}, 0, 3 * kDay, {1, 0, 0, 0, 0, 0}, true},
      {"day 2 unclaimed holds the cycle", {-1, 1, 0, 0, 0, 0}, 2, kDay, {-1, 1, 0, 0, 0, 0}, true},
      {"five days away, one day", {-1, -1, 0, 0, 0, 0}, 3, 5 * kDay, {-1, -1, 1, 0, 0, 0}, true},
      {"clock set back", {-1, 0, 0, 0, 0, 0}, 2, -3600, {-1, 0, 0, 0, 0, 0}, false},
      {"clock set back a week", {-1, 0, 0, 0, 0, 0}, 2, -7 * kDay, {-1, 0, 0, 0, 0, 0}, false},
      // A stamp further ahead was written by a clock running ahead: the day restarts from now.
      {"clock set back over a week",
       {-1, 0, 0, 0, 0, 0},
       2,
       -7 * kDay - 1,
       {-1, 0, 0, 0, 0, 0},
       true},
      {"after day 6 the cycle restarts", {0, 0, 0, 0, 0, 0}, 1, kDay, {1, 0, 0, 0, 0, 0}, true},
      {"day 6 next", {-1, -1, -1, -1, -1, 0}, 6, kDay, {-1, -1, -1, -1, -1, 1}, true},
      {"next day out of range", {-1, 0, 0, 0, 0, 0}, 7, kDay, {-1, 0, 0, 0, 0, 0}, true},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    DailyPanel p;
    p.lastCheckedAtStart(c.before, c.nextDay);
    p.openAt(c.elapsed);
    EXPECT_EQ(p.days(), c.after);
    EXPECT_EQ(p.prefs.getInt(keys::NextDay), c.nextDay);
    EXPECT_EQ(p.prefs.getString(keys::PlayDate), p.stamp(c.stampMoves ? c.elapsed : 0));
    p.expectShown(c.after);
  }
}

// A short check keeps the stamp, so the day still counts from the earlier check.
TEST(DailyReward, AShortCheckDoesNotPostponeTheNextDay) {
  DailyPanel p;
  p.lastCheckedAtStart({-1, 0, 0, 0, 0, 0}, 2);
  // At 43200 seconds the check is too early and must not write a stamp. If it did, the next open
  // would count only another 43200 seconds and day 2 would stay locked.
  p.openAt(kDay / 2);
  p.openAt(kDay);
  EXPECT_EQ(p.days(), (Days{-1, 1, 0, 0, 0, 0}));
}

// The balances are running totals after the claim, not the amounts paid: gold goes 50, 750, 1750
// for payouts of 50, 700 and 1000.
struct ClaimStep {
  int cash;
  int gold;
  int nextDay;
};

TEST(DailyReward, AFullCycleOfClaimsPaysEachDayAndWrapsToDayOne) {
  const std::array<ClaimStep, 6> steps = {{
      {200, 0, 2},
      {500, 0, 3},
      {1000, 0, 4},
      {1000, 50, 5},
      {1000, 750, 6},
      {1000, 1750, 1},
  }};
  DailyPanel p;
  p.openAt(0);
  for (int day = 1; day <= 6; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    // Day 1 was opened before the loop. Each later day opens exactly one whole day after the
    // previous stamp, the smallest gap that unlocks it.
    if (day > 1) p.openAt((day - 1) * kDay);
    ASSERT_EQ(p.prefs.getInt(keys::day(day)), 1);
    p.manager->_ReceiveDailyRewardButton();
    const ClaimStep& step = steps[day - 1];
    EXPECT_EQ(p.prefs.getInt(keys::Cash), step.cash);
    EXPECT_EQ(p.prefs.getInt(keys::Gold), step.gold);
    EXPECT_EQ(p.prefs.getInt(keys::NextDay), step.nextDay);
    // The sixth claim resets all the states to 0 instead of leaving its own day at -1, so day 6 is
    // checked after the loop.
    if (day < 6) {
      EXPECT_EQ(p.prefs.getInt(keys::day(day)), -1);
      EXPECT_TRUE(p.markers[day - 1]->activeSelf());
    }
  }
  // The last claim locks every day again and hides every marker and button.
  EXPECT_EQ(p.days(), (Days{0, 0, 0, 0, 0, 0}));
  for (size_t d = 0; d < 6; ++d) {
    EXPECT_FALSE(p.markers[d]->activeSelf());
    EXPECT_FALSE(p.buttons[d]->activeSelf());
  }

  // The last stamp dates from day 6, at 5 * kDay, so this is one second short of a whole day. The
  // early check keeps that stamp, and the open one second later unlocks day 1.
  p.openAt(6 * kDay - 1);
  EXPECT_EQ(p.days(), (Days{0, 0, 0, 0, 0, 0}));
  p.openAt(6 * kDay);
  EXPECT_EQ(p.days(), (Days{1, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(p.buttons[0]->activeSelf());
  p.manager->_ReceiveDailyRewardButton();
  EXPECT_EQ(p.prefs.getInt(keys::Cash), 1200);
  EXPECT_EQ(p.prefs.getInt(keys::NextDay), 2);
}

TEST(DailyReward, AClaimWithNothingClaimableOnlyPlaysTheBonusSound) {
  DailyPanel p;
  p.openAt(0);
  p.manager->_ReceiveDailyRewardButton();
  // Day 1 is now -1 and the rest are 0, so this press finds no day to pay: cash stays at 200 and
  // the next day at 2.
  p.manager->_ReceiveDailyRewardButton();
  EXPECT_EQ(p.prefs.getInt(keys::Cash), 200);
  EXPECT_EQ(p.days(), (Days{-1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.prefs.getInt(keys::NextDay), 2);
  EXPECT_EQ(soundsPlayed(p.engine), (std::vector<std::string>{"bonus", "bonus"}));
}

TEST(DailyReward, ARewardStopsAtTheLargestBalance) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  DailyPanel p;
  // Day 1 pays 200 with room for only 50, so a plain 32-bit sum would overflow by 150.
  p.prefs.setInt(keys::Cash, kMax - 50);
  p.openAt(0);
  p.manager->_ReceiveDailyRewardButton();
  EXPECT_EQ(p.prefs.getInt(keys::Cash), kMax);
}

TEST(DailyReward, AClaimRefreshesTheMenuBalanceLabels) {
  DailyPanel p;
  eng::Object& menuObject = p.engine.createObject("MainMenuManager");
  auto& menu = menuObject.add<menu::MainMenuManager>();
  eng::Object& label = p.engine.createObject("CashText");
  // The label is wired before the claim, which has to find the menu controller and rewrite its
  // text from the new balance.
  menu.cashText = label.add<eng::Text>();
  p.openAt(0);
  p.manager->_ReceiveDailyRewardButton();
  EXPECT_EQ(label.get<eng::Text>()->text, "200");
}

// A stamp that cannot be read back restarts the day from now: nothing unlocks for it, and the
// next whole day unlocks as usual.
TEST(DailyReward, AnUnreadableStampRestartsTheDayFromNow) {
  // The same instant as kStart, only written in another region's format. Were it read back, the
  // two days elapsed at the first open would unlock day 2.
  const std::string germanStamp = eng::DateFormat::forLocale("de-DE")->format(kStart);
  for (const std::string& stored : {germanStamp, std::string("yesterday-ish")}) {
    SCOPED_TRACE(stored);
    DailyPanel p;
    p.lastCheckedAtStart({-1, 0, 0, 0, 0, 0}, 2);
    p.prefs.setString(keys::PlayDate, stored);
    p.openAt(2 * kDay);
    EXPECT_EQ(p.days(), (Days{-1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(p.prefs.getString(keys::PlayDate), p.stamp(2 * kDay));
    p.openAt(3 * kDay - 1);
    EXPECT_EQ(p.days(), (Days{-1, 0, 0, 0, 0, 0}));
    p.openAt(3 * kDay);
    EXPECT_EQ(p.days(), (Days{-1, 1, 0, 0, 0, 0}));
  }
}

TEST(DailyReward, EveryRegionReadsBackTheStampItWrote) {
  for (const char* region : {"en-US", "zh-CN", "de-DE", "en-GB"}) {
    SCOPED_TRACE(region);
    DailyPanel p;
    // Changed before the first open, so that the same format writes the stamp and reads it back.
    p.engine.dateFormat() = *eng::DateFormat::forLocale(region);
    p.openAt(0);
    EXPECT_EQ(p.prefs.getString(keys::PlayDate), p.stamp(0));
    p.manager->_ReceiveDailyRewardButton();
    // One second either side of a whole day shows whether the format keeps the full time. A stamp
    // that dropped the 15 seconds of kStart would make this 86414 seconds and unlock day 2 too
    // early.
    p.openAt(kDay - 1);
    EXPECT_EQ(p.prefs.getInt(keys::day(2)), 0);
    p.openAt(kDay);
    EXPECT_EQ(p.prefs.getInt(keys::day(2)), 1);
  }
}

// The panel the menu scene shows: every receive button reaches the controller, and each day's
// caption names what the claim pays.
TEST(DailyRewardPanel, ButtonsClaimAndCaptionsMatchThePayouts) {
  eng::Engine engine;
  engine.clock().set(kStart);
  scenes::menu::MenuLayout layout = menu_test::standaloneMenuLayout(engine);
  eng::Object& panel = engine.createObject("dailyRewardPanel");
  panel.setActive(false);
  // The builder is handed only the engine and the layout, so the panel goes into the layout first.
  // It stays hidden until built, so the check runs on finished buttons and markers.
  layout.menu().dailyRewardPanel = panel;
  scenes::menu::buildDailyRewardPanel(engine, layout);
  panel.setActive(true);

  // These are the single payouts, the differences between the running totals in the full cycle
  // test: cash 200, 500, 1000 gives 200, 300, 500.
  const std::array<const char*, 6> captions = {"+200 CASH", "+300 CASH", "+500 CASH",
                                               "+50 GOLD",  "+700 GOLD", "+1000 GOLD"};
  for (int d = 1; d <= 6; ++d) {
    const std::string day = "Day0" + std::to_string(d);
    EXPECT_EQ(panel.child(day + "/RewardText")->get<eng::Text>()->text, captions[d - 1]);
  }
  eng::Object* button = panel.child("Day01/Day01ReceiveButton");
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_FALSE(panel.child("Day02/Day02ReceiveButton")->activeSelf());
  // Pressing the button, rather than calling the claim method, also proves that the builder
  // connected the two.
  button->get<eng::Button>()->press();
  EXPECT_EQ(engine.prefs().getInt(keys::Cash), 200);
  EXPECT_TRUE(panel.child("Day01/Day01Received")->activeSelf());
}

}  // namespace
