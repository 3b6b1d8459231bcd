#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/menu/main_menu_manager.h"
#include "game/menu/spin_wheel_manager.h"
#include "game/profile/keys.h"
#include "game/shell/music_controller.h"
#include "scenes/menu/menu_panels.h"
#include "sounds_played.h"
#include "standalone_layout.h"

namespace {

namespace keys = profile::keys;
using menu::SpinWheelManager;

// Late on the last day of June: twelve hours later it is 10:15 on 1 July, so the countdown has to
// cross a day and a month.
constexpr eng::DateTime kStart{2024, 6, 30, 22, 15, 0};
constexpr int64_t kHour = 60 * 60;
constexpr double kFrame = 1.0 / 60;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// 1 - (1 - t)^3: fast at first, settling on the segment.
eng::AnimationCurve easeOut() {
  // The slope of that curve is 3(1 - t)^2, which is 3 at the start and 0 at the end. A cubic
  // through these two keys with those tangents is the curve itself; at half time it stands at
  // 0.875.
  return eng::AnimationCurve({{0.0f, 0.0f, 3.0f, 3.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

// The seed under which the wheel's first pick among `segments` is `index`.
uint32_t seedPicking(int index, int segments) {
  // Tries seeds from 1 upwards on a generator of its own. The result holds only if the wheel's
  // draw is the first after seeding and uses the same bounds. The index must lie in 0 to segments
  // - 1, or the search finds no match.
  for (uint32_t seed = 1;; ++seed) {
    eng::Random probe(seed);
    if (probe.range(0, segments) == index) return seed;
  }
}

// The spin wheel panel as the menu scene holds it: hidden until opened, the controller on the
// wheel, a hidden reward panel with its four prize panels. Segments carry kinds 1 to 8 in order
// unless a test says otherwise. A menu controller with a gold shop and a gold label exists only
// when asked for.
struct WheelPanel {
  // Declared first because the members below are initialised from it, in order of declaration.
  eng::Engine engine;
  eng::PrefStore& prefs = engine.prefs();
  // Stays null, like goldText, unless the menu was asked for.
  eng::Object* goldShop = nullptr;
  eng::Text* goldText = nullptr;
  eng::Object& panel = engine.createObject("spinWheelPanel");
  eng::Object& wheel = engine.createObject("Wheel", &panel);
  eng::Object& rewardPanel = engine.createObject("RewardPanel", &panel);
  eng::Object& grenadePanel = engine.createObject("GrenadePanel", &rewardPanel);
  eng::Object& cashPanel = engine.createObject("CashPanel", &rewardPanel);
  eng::Object& goldPanel = engine.createObject("GoldPanel", &rewardPanel);
  eng::Object& energyPanel = engine.createObject("EnergyPanel", &rewardPanel);
  eng::Text& timeText = engine.createObject("TimeText", &panel).add<eng::Text>();
  SpinWheelManager* manager = nullptr;

  explicit WheelPanel(bool withMenu = false) {
    // The wheel's clicks are played through this controller; with the sound setting on they are
    // logged without the muted mark.
    eng::Object& player = engine.createObject("MusicController");
    player.add<eng::AudioSource>();
    player.add<shell::MusicController>().buttonAudioClip = "button";
    prefs.setInt(keys::Sound, 1);
    if (withMenu) addMenu();
    engine.clock().set(kStart);
    // Hidden before the controller is added, so its enabling waits for open(). Until then a test
    // can still change the stored values and the prizes that the opening reads.
    panel.setActive(false);
    rewardPanel.setActive(false);
    for (eng::Object* prizePanel : {&grenadePanel, &cashPanel, &goldPanel, &energyPanel})
      prizePanel->setActive(false);
    manager = &wheel.add<SpinWheelManager>();
    manager->rewardPanel = rewardPanel;
    manager->grenadePanel = grenadePanel;
    manager->cashPanel = cashPanel;
    manager->goldPanel = goldPanel;
    manager->energyPanel = energyPanel;
    manager->timeText = timeText;
    manager->prize = {1, 2, 3, 4, 5, 6, 7, 8};
    manager->animationCurve = easeOut();
  }

  void addMenu() {
    // An initialised profile, so the menu start on the first frame leaves the balances alone.
    prefs.setInt(keys::FirstTime, 1);
    prefs.setInt(keys::IsOne, 1);
    auto& menu = engine.createObject("MainMenuManager").add<menu::MainMenuManager>();
    // Starts hidden, so finding it active later proves that the wheel opened it.
    goldShop = &engine.createObject("goldShopPanel");
    goldShop->setActive(false);
    menu.goldShopPanel = *goldShop;
    goldText = &engine.createObject("GoldText").add<eng::Text>();
    menu.goldText = *goldText;
  }

  SpinWheelManager& open() {
    panel.setActive(true);
    return *manager;
  }
  // Not reduced to one turn: a wheel that stopped on segment 2 reads 1890, not 90.
  float angle() const { return wheel.transform().localEulerAngles().z; }
  // Counts from kStart and not from the present clock reading; a negative value sets the clock
  // before the start.
  void at(int64_t secondsAfterStart) { engine.clock().set(kStart.addSeconds(secondsAfterStart)); }
  // Uses the engine's own date format, so the text can be compared with the spin time that the
  // wheel stores.
  std::string stamp(int64_t secondsAfterStart) {
    return engine.dateFormat().format(kStart.addSeconds(secondsAfterStart));
  }
  // Frames until the spin has ended, or -1 after `limit` frames.
  int runUntilStopped(int limit = 2000) {
    // The frame that ends the spin is counted. A spin takes about 300 frames at normal speed, so
    // the default limit is reached only by a wheel that does not stop. Callers test for a result
    // above 0.
    for (int frames = 1; frames <= limit; ++frames) {
      engine.runFrame(kFrame);
      if (!manager->spinning) return frames;
    }
    return -1;
  }
  // Looks at the panels' own switches, so the list does not depend on the reward panel around them
  // being visible.
  std::vector<eng::Object*> prizePanelsShown() {
    std::vector<eng::Object*> shown;
    for (eng::Object* p : {&grenadePanel, &cashPanel, &goldPanel, &energyPanel})
      if (p->activeSelf()) shown.push_back(p);
    return shown;
  }
  struct Balances {
    int cash, gold, energy, grenade;
    bool operator==(const Balances&) const = default;
  };
  Balances balances() const {
    return {prefs.getInt(keys::Cash), prefs.getInt(keys::Gold), prefs.getInt(keys::Energy),
            prefs.getInt(keys::Grenade)};
  }
};

// The opening itself marks the first visit and grants the free spin. Eight prizes give 360 / 8 =
// 45 degrees a segment.
TEST(SpinWheel, FirstOpeningOffersTheFreeSpin) {
  WheelPanel p;
  SpinWheelManager& wheel = p.open();
  EXPECT_EQ(p.prefs.getInt(keys::FirstTimeSpin), 1);
  EXPECT_EQ(p.prefs.getInt(keys::FreeSpin), 1);
  EXPECT_EQ(wheel.anglePerItem, 45);
  EXPECT_FALSE(wheel.spinning);
  p.engine.runFrame(kFrame);
  EXPECT_EQ(p.timeText.text, "00:00:00");
}

// The spin was taken one hour ago, so eleven hours remain, and the label runs one second ahead:
// 10:59:59. The opening must not grant the free spin again.
TEST(SpinWheel, ALaterOpeningKeepsARunningCountdown) {
  WheelPanel p;
  p.prefs.setInt(keys::FirstTimeSpin, 1);
  p.prefs.setInt(keys::FreeSpin, 0);
  p.prefs.setString(keys::SpinTime, p.stamp(-kHour));
  p.open();
  p.engine.runFrame(kFrame);
  EXPECT_EQ(p.prefs.getInt(keys::FreeSpin), 0);
  EXPECT_EQ(p.timeText.text, "10:59:59");
}

// Segment i of 8 stops at 1800 + 45 i degrees and shows and pays the prize of its kind.
TEST(SpinWheel, EverySegmentStopsUnderThePointerAndPaysItsPrize) {
  struct Expected {
    const char* panel;
    WheelPanel::Balances paid;
  };
  // Entry i belongs to kind i + 1; the amounts stand in the order cash, gold, energy, grenades.
  // Different kinds can share a prize, for example 2 and 4.
  const std::vector<Expected> kinds = {
      {"EnergyPanel", {0, 0, 5, 0}}, {"GoldPanel", {0, 5, 0, 0}},    {"CashPanel", {200, 0, 0, 0}},
      {"GoldPanel", {0, 5, 0, 0}},   {"GrenadePanel", {0, 0, 0, 1}}, {"EnergyPanel", {0, 0, 5, 0}},
      {"CashPanel", {200, 0, 0, 0}}, {"GrenadePanel", {0, 0, 0, 1}},
  };
  for (int index = 0; index < 8; ++index) {
    SCOPED_TRACE("segment " + std::to_string(index));
    WheelPanel p;
    // Starting from 100 tells adding from overwriting: a cash prize must give 300, not 200.
    for (auto key : {keys::Cash, keys::Gold, keys::Energy, keys::Grenade}) p.prefs.setInt(key, 100);
    SpinWheelManager& wheel = p.open();
    // Seeded right before the press, so that the wheel's pick is the first number drawn.
    p.engine.random().seed(seedPicking(index, 8));
    wheel._FreeButton();
    EXPECT_EQ(wheel.itemNumber, index);
    EXPECT_TRUE(wheel.spinning);
    ASSERT_GT(p.runUntilStopped(), 0);
    // 1800 degrees are five full turns; segment 3 adds 135 and stops at 1935.
    EXPECT_FLOAT_EQ(p.angle(), 1800.0f + 45.0f * index);
    EXPECT_TRUE(p.rewardPanel.activeSelf());
    const std::vector<eng::Object*> shown = p.prizePanelsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->name(), kinds[index].panel);

    wheel._CollectButton();
    const WheelPanel::Balances& paid = kinds[index].paid;
    EXPECT_EQ(p.balances(), (WheelPanel::Balances{100 + paid.cash, 100 + paid.gold,
                                                  100 + paid.energy, 100 + paid.grenade}));
    EXPECT_FALSE(p.rewardPanel.activeSelf());
    // The prize is paid once.
    wheel._CollectButton();
    EXPECT_EQ(p.balances().cash, 100 + paid.cash);
    EXPECT_EQ(p.balances().grenade, 100 + paid.grenade);
  }
}

// One kind for each balance: energy, gold, cash and grenades. With all four at the int32 maximum a
// plain addition would overflow; the prize has to leave the balance where it is.
TEST(SpinWheel, PrizesStopAtTheLargestBalance) {
  for (int kind : {1, 2, 3, 5}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    WheelPanel p;
    for (auto key : {keys::Cash, keys::Gold, keys::Energy, keys::Grenade})
      p.prefs.setInt(key, kMax);
    // With a single segment the pick can only be 0, so no seed is needed. Set before open(), which
    // works out the angle per item from the number of prizes.
    p.manager->prize = {kind};
    p.open()._FreeButton();
    ASSERT_GT(p.runUntilStopped(), 0);
    p.manager->_CollectButton();
    EXPECT_EQ(p.balances(), (WheelPanel::Balances{kMax, kMax, kMax, kMax}));
  }
}

// The single segment covers the full circle and stops after five turns. The spin still ends
// normally with the reward panel open, but no prize panel is switched on and collecting changes no
// balance.
TEST(SpinWheel, ASegmentOfAnUnknownKindShowsAndPaysNothing) {
  WheelPanel p;
  p.manager->prize = {9};
  SpinWheelManager& wheel = p.open();
  EXPECT_EQ(wheel.anglePerItem, 360);
  wheel._FreeButton();
  ASSERT_GT(p.runUntilStopped(), 0);
  EXPECT_FLOAT_EQ(p.angle(), 1800.0f);
  EXPECT_TRUE(p.rewardPanel.activeSelf());
  EXPECT_TRUE(p.prizePanelsShown().empty());
  wheel._CollectButton();
  EXPECT_EQ(p.balances(), (WheelPanel::Balances{0, 0, 0, 0}));
}

// The turn follows the curve over 5 s of game time, always forward, and ends exactly on the
// target whatever angle an earlier spin left the wheel at.
TEST(SpinWheel, TheSpinTurnsForwardForFiveSecondsOfGameTime) {
  struct Case {
    float timeScale;
    float startAngle;
    int frames;  // at 60 frames a second of real time
  };
  // 1935 is where segment 3 leaves the wheel, and -90 lies outside the range on the other side. At
  // half time scale the 5 s of game time last 10 s, or 600 frames.
  for (const Case& c :
       {Case{1, 0, 300}, Case{1, 1935, 300}, Case{1, -90, 300}, Case{0.5f, 0, 600}}) {
    SCOPED_TRACE("scale " + std::to_string(c.timeScale) + ", from " + std::to_string(c.startAngle));
    WheelPanel p;
    p.engine.time().setTimeScale(c.timeScale);
    p.wheel.transform().setLocalEulerAngles({0, 0, c.startAngle});
    SpinWheelManager& wheel = p.open();
    p.engine.random().seed(seedPicking(2, 8));
    wheel._FreeButton();
    // Read after the press, because starting a spin first brings the angle into 0 to 360: 1935
    // becomes 135 and -90 becomes 270.
    const float start = p.angle();
    EXPECT_GE(start, 0.0f);
    EXPECT_LT(start, 360.0f);
    // Five turns plus segment 2 at 45 degrees each.
    const float target = 1800 + 90;

    float previous = start;
    int frames = 0;
    bool easedOut = false;
    while (wheel.spinning && frames < 2000) {
      p.engine.runFrame(kFrame);
      ++frames;
      EXPECT_GE(p.angle(), previous);
      previous = p.angle();
      // The ease-out curve has covered 0.875 of the turn at half time, while a steady turn would
      // have covered only 0.5.
      if (frames == c.frames / 2) easedOut = p.angle() - start > (target - start) * 0.75f;
    }
    // Frame times are added up in floating point, so the end may fall a frame or so to either
    // side.
    EXPECT_NEAR(frames, c.frames, 2);
    EXPECT_TRUE(easedOut) << "past three quarters of the turn at half time";
    EXPECT_FLOAT_EQ(p.angle(), target);
    // The start lies below 360 and the target is 1890, so more than 1530 degrees remain from
    // whichever angle the wheel begins.
    EXPECT_GT(target - start, 4 * 360.0f);
  }
}

// gold is the balance before the press and goldAfter the one right after it, while the wheel is
// still turning.
struct PaidCase {
  const char* name;
  bool withMenu;
  int gold;
  bool spins;
  int goldAfter;
  bool shopOpens;
};

// Both entry points must behave alike. Exactly ten gold is enough; nine is refused without a
// charge, and the shop opens only where a menu exists. Without one the refusal just leaves the
// wheel at rest.
TEST(SpinWheel, APaidSpinCostsTenGoldOrOpensTheGoldShop) {
  const std::vector<PaidCase> cases = {
      {"ten gold", true, 10, true, 0, false},
      {"nine gold", true, 9, false, 9, true},
      {"plenty", true, 250, true, 240, false},
      {"ten gold, no menu", false, 10, true, 0, false},
      {"nine gold, no menu", false, 9, false, 9, false},
  };
  for (const PaidCase& c : cases) {
    for (bool actcall : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (actcall ? " (SpinActcall)" : " (_SpinButton)"));
      WheelPanel p(c.withMenu);
      p.prefs.setInt(keys::Gold, c.gold);
      SpinWheelManager& wheel = p.open();
      p.engine.runFrame(kFrame);
      // Drops the sounds of the opening, so only those of the press are compared.
      soundsPlayed(p.engine);
      actcall ? wheel.SpinActcall() : wheel._SpinButton();
      EXPECT_EQ(wheel.spinning, c.spins);
      EXPECT_EQ(p.prefs.getInt(keys::Gold), c.goldAfter);
      // The wheel's click, then the gold shop's own as it opens.
      const std::vector<std::string> clicks(c.shopOpens ? 2 : 1, "button");
      EXPECT_EQ(soundsPlayed(p.engine), clicks);
      if (c.withMenu) {
        EXPECT_EQ(p.goldShop->activeSelf(), c.shopOpens);
        if (c.spins) {
          EXPECT_EQ(p.goldText->text, std::to_string(c.goldAfter));
        }
      }
      // The paid spin leaves the free spin alone.
      EXPECT_EQ(p.prefs.getInt(keys::FreeSpin), 1);
      // No stored time means that no countdown was started.
      EXPECT_FALSE(p.prefs.has(keys::SpinTime));
    }
  }
}

// The price is checked before the running spin: with enough gold a second press is ignored, with
// too little it opens the shop even while the wheel turns.
TEST(SpinWheel, PressesDuringASpinChangeNothingButShortGoldStillOpensTheShop) {
  WheelPanel p(true);
  p.prefs.setInt(keys::Gold, 30);
  SpinWheelManager& wheel = p.open();
  p.engine.random().seed(seedPicking(5, 8));
  wheel._SpinButton();
  // One second of the five, so the wheel is well under way.
  for (int i = 0; i < 60; ++i) p.engine.runFrame(kFrame);
  ASSERT_TRUE(wheel.spinning);

  wheel._SpinButton();
  wheel.SpinActcall();
  wheel._FreeButton();
  wheel.FreeActcall();
  // 30 less the first press; the four presses during the spin took nothing.
  EXPECT_EQ(p.prefs.getInt(keys::Gold), 20);
  EXPECT_EQ(p.prefs.getInt(keys::FreeSpin), 1);
  EXPECT_FALSE(p.goldShop->activeSelf());

  p.prefs.setInt(keys::Gold, 5);
  wheel._SpinButton();
  EXPECT_TRUE(p.goldShop->activeSelf());
  EXPECT_EQ(p.prefs.getInt(keys::Gold), 5);

  ASSERT_GT(p.runUntilStopped(), 0);
  // The segment picked at the first press stands, whatever was pressed since.
  EXPECT_EQ(wheel.itemNumber, 5);
  EXPECT_FLOAT_EQ(p.angle(), 1800.0f + 45 * 5);
}

// Of the 20 gold, the stopped spin uses ten and the spin after reopening the other ten; the
// refused press on the hidden wheel must not touch them.
TEST(SpinWheel, HidingThePanelStopsTheSpinAndTheNextSpinWorks) {
  WheelPanel p;
  p.prefs.setInt(keys::Gold, 20);
  SpinWheelManager& wheel = p.open();
  wheel._SpinButton();
  for (int i = 0; i < 60; ++i) p.engine.runFrame(kFrame);
  p.panel.setActive(false);
  EXPECT_FALSE(wheel.spinning);
  const float stoppedAt = p.angle();
  // Longer than the 300 frames of a whole spin, so a turn that went on behind the hidden panel
  // would show.
  for (int i = 0; i < 400; ++i) p.engine.runFrame(kFrame);
  EXPECT_FLOAT_EQ(p.angle(), stoppedAt);
  EXPECT_FALSE(p.rewardPanel.activeSelf());
  EXPECT_EQ(p.prefs.getInt(keys::Gold), 10) << "the gold of the stopped spin stays spent";

  // A hidden wheel takes no spin and no gold.
  wheel._SpinButton();
  EXPECT_FALSE(wheel.spinning);
  EXPECT_EQ(p.prefs.getInt(keys::Gold), 10);

  p.panel.setActive(true);
  // The stopped spin already drew a number, so the generator is seeded again to fix this pick.
  p.engine.random().seed(seedPicking(6, 8));
  wheel._SpinButton();
  EXPECT_TRUE(wheel.spinning);
  EXPECT_EQ(p.prefs.getInt(keys::Gold), 0);
  ASSERT_GT(p.runUntilStopped(), 0);
  EXPECT_FLOAT_EQ(p.angle(), 1800.0f + 45 * 6);
  EXPECT_TRUE(p.rewardPanel.activeSelf());
  EXPECT_EQ(p.prizePanelsShown().size(), 1u);
}

// The prize is the player's from the moment the wheel starts: a spin cut short by leaving the
// panel shows its prize, with the wheel on its segment, when the wheel next opens, even on a
// wheel of a later menu start. A shop opened over a turning wheel does not show it early.
// Opens the wheel on a spin of segment 2 (200 cash) cut short earlier, with 100 cash, and collects.
void expectCutShortCashPrizeShownAndPaid(WheelPanel& p) {
  SpinWheelManager& wheel = p.open();
  EXPECT_FALSE(wheel.spinning);
  EXPECT_EQ(wheel.itemNumber, 2);
  EXPECT_FLOAT_EQ(p.angle(), 90);
  ASSERT_TRUE(p.rewardPanel.activeSelf());
  EXPECT_EQ(p.prizePanelsShown(), std::vector<eng::Object*>{&p.cashPanel});
  wheel._CollectButton();
  EXPECT_EQ(p.prefs.getInt(keys::Cash), 300);
  EXPECT_FALSE(p.prefs.has(keys::SpinPrize));
  p.panel.setActive(false);
  p.open();
  EXPECT_FALSE(p.rewardPanel.activeSelf());
}

// The prize is the player's from the moment the wheel starts: a spin cut short by leaving the
// panel shows its prize, with the wheel on its segment, when the wheel next opens, even on a
// wheel of a later menu start. A shop opened over a turning wheel does not show it early.
TEST(SpinWheel, ASpinCutShortPaysItsPrizeWhenTheWheelNextOpens) {
  int pending = -1;
  {
    WheelPanel p;
    p.prefs.setInt(keys::Gold, 10);
    p.prefs.setInt(keys::Cash, 100);
    SpinWheelManager& wheel = p.open();
    p.engine.random().seed(seedPicking(2, 8));  // kind 3: 200 cash
    wheel._SpinButton();
    for (int i = 0; i < 30; ++i) p.engine.runFrame(kFrame);
    wheel.setEnabled(false);
    wheel.setEnabled(true);
    EXPECT_TRUE(wheel.spinning);
    EXPECT_FALSE(p.rewardPanel.activeSelf());
    for (int i = 0; i < 30; ++i) p.engine.runFrame(kFrame);
    p.panel.setActive(false);
    EXPECT_FALSE(wheel.spinning);
    EXPECT_EQ(p.prefs.getInt(keys::Gold), 0);
    EXPECT_EQ(p.prefs.getInt(keys::Cash), 100);
    pending = p.prefs.getInt(keys::SpinPrize);
    expectCutShortCashPrizeShownAndPaid(p);
  }
  // A later menu start: a new wheel on the same profile.
  WheelPanel later;
  later.prefs.setInt(keys::FirstTimeSpin, 1);
  later.prefs.setInt(keys::SpinPrize, pending);
  later.prefs.setInt(keys::Cash, 100);
  expectCutShortCashPrizeShownAndPaid(later);
}

// Opening the panel again clears the reward panel together with the pending prize, so a late
// Collect finds nothing to pay.
TEST(SpinWheel, APrizeNotCollectedBeforeThePanelHidesIsLost) {
  WheelPanel p;
  SpinWheelManager& wheel = p.open();
  wheel._FreeButton();
  ASSERT_GT(p.runUntilStopped(), 0);
  ASSERT_TRUE(p.rewardPanel.activeSelf());
  p.panel.setActive(false);
  p.panel.setActive(true);
  EXPECT_FALSE(p.rewardPanel.activeSelf());
  wheel._CollectButton();
  EXPECT_EQ(p.balances(), (WheelPanel::Balances{0, 0, 0, 0}));
}

// elapsed is in seconds since the free spin, negative for a clock set back; freeSpin is the stored
// flag after one frame.
struct CountdownCase {
  int64_t elapsed;
  const char* label;
  int freeSpin;
};

// After a free spin at the start, the label counts 12 hours down to zero and the free spin
// comes back; a clock set back before the spin shows the full wait.
TEST(SpinWheel, TheFreeSpinCountsDownTwelveHours) {
  // The label shows 12 hours less the elapsed time less one second: after 3661 s that is 10:58:58.
  // One second before the end it already reads zero while the spin is still withheld; the flag
  // returns at 12 hours exactly. A negative elapsed time counts as zero, so the wait never exceeds
  // twelve hours.
  const std::vector<CountdownCase> cases = {
      {0, "11:59:59", 0},          {1, "11:59:58", 0},
      {kHour + 61, "10:58:58", 0}, {12 * kHour - 1, "00:00:00", 0},
      {12 * kHour, "00:00:00", 1}, {30 * kHour, "00:00:00", 1},
      {-kHour, "11:59:59", 0},
  };
  for (const CountdownCase& c : cases) {
    SCOPED_TRACE("after " + std::to_string(c.elapsed) + " s");
    WheelPanel p;
    SpinWheelManager& wheel = p.open();
    wheel._FreeButton();
    EXPECT_EQ(p.prefs.getInt(keys::FreeSpin), 0);
    EXPECT_EQ(p.prefs.getString(keys::SpinTime), p.stamp(0));
    p.at(c.elapsed);
    p.engine.runFrame(kFrame);
    EXPECT_EQ(p.timeText.text, c.label);
    EXPECT_EQ(p.prefs.getInt(keys::FreeSpin), c.freeSpin);
    // A second frame shows that the label rests at zero once the spin is back and does not begin a
    // new countdown.
    p.engine.runFrame(kFrame);
    if (c.freeSpin == 1) {
      EXPECT_EQ(p.timeText.text, "00:00:00");
    }
  }
}

TEST(SpinWheel, TheFreeSpinIsTakenOnlyWhileItIsAvailable) {
  WheelPanel p;
  SpinWheelManager& wheel = p.open();
  wheel._FreeButton();
  ASSERT_GT(p.runUntilStopped(), 0);
  wheel._CollectButton();

  p.at(6 * kHour);
  // Refused halfway through the wait; the stored time must stay as it is, or each early press
  // would start the twelve hours again.
  wheel.FreeActcall();
  EXPECT_FALSE(wheel.spinning);
  EXPECT_EQ(p.prefs.getString(keys::SpinTime), p.stamp(0));

  p.at(12 * kHour);
  // The countdown hands the free spin back during a frame, so one has to run between moving the
  // clock and pressing.
  p.engine.runFrame(kFrame);
  wheel.FreeActcall();
  EXPECT_TRUE(wheel.spinning);
  EXPECT_EQ(p.prefs.getString(keys::SpinTime), p.stamp(12 * kHour));
}

// A spin time that cannot be read back restarts the 12 hours from now.
TEST(SpinWheel, AnUnreadableSpinTimeRestartsTheCountdown) {
  // The same moment written in another locale's format, as a profile might hold after a change of
  // language; the engine's own format does not read it.
  const std::string germanStamp = eng::DateFormat::forLocale("de-DE")->format(kStart);
  for (const std::string& stored : {germanStamp, std::string("soon"), std::string()}) {
    SCOPED_TRACE("'" + stored + "'");
    WheelPanel p;
    p.prefs.setInt(keys::FirstTimeSpin, 1);
    p.prefs.setInt(keys::FreeSpin, 0);
    p.prefs.setString(keys::SpinTime, stored);
    p.open();
    p.at(3 * kHour);
    p.engine.runFrame(kFrame);
    EXPECT_EQ(p.prefs.getString(keys::SpinTime), p.stamp(3 * kHour));
    EXPECT_EQ(p.timeText.text, "11:59:59");
    EXPECT_EQ(p.prefs.getInt(keys::FreeSpin), 0);
    // Twelve hours after the rewritten time and not after kStart, which shows that the new stamp
    // is the one counted from.
    p.at(15 * kHour);
    p.engine.runFrame(kFrame);
    EXPECT_EQ(p.prefs.getInt(keys::FreeSpin), 1);
  }
}

// A free spin taken while the clock ran ahead: once the clock is set more than a week back, the
// stored time is forgotten and one 12-hour wait runs from now; a smaller set-back keeps it.
TEST(SpinWheel, ASpinTimeFarAheadOfTheClockRestartsTheCountdown) {
  struct Case {
    int64_t spunAhead;  // how far ahead of the clock the free spin was stamped
    bool restarts;
  };
  for (const Case& c : {Case{7 * 24 * kHour + 1, true}, Case{7 * 24 * kHour, false}}) {
    SCOPED_TRACE(std::to_string(c.spunAhead) + " s ahead");
    WheelPanel p;
    p.prefs.setInt(keys::FirstTimeSpin, 1);
    p.prefs.setInt(keys::FreeSpin, 0);
    p.prefs.setString(keys::SpinTime, p.stamp(c.spunAhead));
    p.open();
    p.engine.runFrame(kFrame);
    EXPECT_EQ(p.prefs.getString(keys::SpinTime), p.stamp(c.restarts ? 0 : c.spunAhead));
    EXPECT_EQ(p.timeText.text, "11:59:59");
    p.at(12 * kHour);
    p.engine.runFrame(kFrame);
    EXPECT_EQ(p.prefs.getInt(keys::FreeSpin), c.restarts ? 1 : 0);
  }
}

TEST(SpinWheel, TheSameSeedPicksTheSameSegments) {
  // Builds a new panel for every run, so two runs have only the seed in common. The 100 gold cover
  // six spins at ten each.
  auto picks = [](uint32_t seed) {
    WheelPanel p;
    p.prefs.setInt(keys::Gold, 100);
    SpinWheelManager& wheel = p.open();
    p.engine.random().seed(seed);
    std::vector<int> segments;
    for (int spin = 0; spin < 6; ++spin) {
      wheel._SpinButton();
      segments.push_back(wheel.itemNumber);
      // The spin must end before the next press, which would otherwise be ignored and record the
      // same segment again.
      EXPECT_GT(p.runUntilStopped(), 0);
    }
    return segments;
  };
  const std::vector<int> first = picks(2024);
  EXPECT_EQ(picks(2024), first);
  // Picked by the engine's seeded numbers: the first pick is the one a fresh generator gives.
  eng::Random probe(2024);
  EXPECT_EQ(first[0], probe.range(0, 8));
}

// The panel the menu scene shows: eight segments holding every kind once, an ease-out turn,
// buttons that reach the controller, a price label that matches the charge, and segment
// captions that match what the stopped wheel shows under its pointer.
TEST(SpinWheelPanel, TheBuiltWheelAgreesWithTheRules) {
  eng::Engine engine;
  engine.clock().set(kStart);
  scenes::menu::MenuLayout layout = menu_test::standaloneMenuLayout(engine);
  eng::Object& panel = engine.createObject("spinWheelPanel");
  // Hidden while it is built, so the controller is enabled only once its prizes are in place.
  panel.setActive(false);
  layout.menu().spinWheelPanel = panel;
  scenes::menu::buildSpinWheelPanel(engine, layout);
  panel.setActive(true);

  eng::Object* wheelObject = panel.child("Wheel");
  ASSERT_TRUE(wheelObject);
  SpinWheelManager* wheel = wheelObject->get<SpinWheelManager>();
  ASSERT_TRUE(wheel);
  std::vector<int> kinds = wheel->prize;
  // Sorted in a copy: the order around the wheel is free, but every kind must occur exactly once.
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(wheel->anglePerItem, 45);

  const eng::AnimationCurve& curve = wheel->animationCurve;
  EXPECT_FLOAT_EQ(curve.evaluate(0), 0);
  EXPECT_FLOAT_EQ(curve.evaluate(1), 1);
  float previous = 0;
  // Samples the curve from 0.05 to 0.95. Between its ends it must run ahead of a steady turn,
  // never go back and never pass 1, since overshooting would carry the wheel beyond its segment.
  for (int step = 1; step < 20; ++step) {
    const float t = step / 20.0f;
    const float v = curve.evaluate(t);
    EXPECT_GT(v, t) << "ahead of a steady turn at " << t;
    EXPECT_GE(v, previous);
    EXPECT_LE(v, 1.0f);
    previous = v;
  }

  eng::Object* spinButton = panel.child("SpinButton");
  ASSERT_TRUE(spinButton);
  const std::string price = spinButton->child("Text")->get<eng::Text>()->text;
  // Built from the constant, so a changed price with an old label fails.
  EXPECT_NE(price.find(std::to_string(SpinWheelManager::kSpinPrice) + " GOLD"), std::string::npos)
      << price;

  // The first segment, one in between and the last.
  for (int index : {0, 3, 7}) {
    SCOPED_TRACE("segment " + std::to_string(index));
    engine.random().seed(seedPicking(index, 8));
    panel.child("FreeButton")->get<eng::Button>()->press();
    ASSERT_TRUE(wheel->spinning);
    // Up to ten seconds, twice the length of a spin, so a wheel that hangs fails the next line
    // instead of looping on.
    for (int i = 0; i < 600 && wheel->spinning; ++i) engine.runFrame(kFrame);
    ASSERT_FALSE(wheel->spinning);

    // The picked segment stands upright, under the pointer at the top.
    eng::Object* segment = wheelObject->child("Segment-" + std::to_string(index));
    ASSERT_TRUE(segment);
    // The world angle, wheel and segment together: with the wheel at 1935 for segment 3, the
    // segment must be mounted at -135 or a full turn from it. remainder() folds whole turns away
    // and gives a small value on either side of zero.
    const float roll = segment->transform().eulerAngles().z;
    EXPECT_NEAR(std::remainder(roll, 360.0f), 0.0f, 0.01f);

    // Its caption is what the prize panel on show says.
    eng::Object* reward = panel.child("RewardPanel");
    ASSERT_TRUE(reward->activeSelf());
    std::string shownCaption;
    for (eng::Object* prizePanel : reward->children())
      if (prizePanel->activeSelf() && prizePanel->child("PrizeText"))
        shownCaption = prizePanel->child("PrizeText")->get<eng::Text>()->text;
    EXPECT_EQ(segment->child("PrizeText")->get<eng::Text>()->text, shownCaption);

    // Collecting pays what the caption says.
    const std::string key = shownCaption.substr(shownCaption.find(' ') + 1);
    const int amount = std::stoi(shownCaption.substr(1));
    const int before = engine.prefs().getInt(key);
    reward->child("CollectButton")->get<eng::Button>()->press();
    EXPECT_EQ(engine.prefs().getInt(key), before + amount);
    EXPECT_FALSE(reward->activeSelf());
    // The press used up the free spin; giving it back lets the next segment be tried without the
    // twelve-hour wait.
    engine.prefs().setInt(keys::FreeSpin, 1);
  }
}

}  // namespace
