/*
 * Checks a banner that turns through three promoted games and, when tapped, opens the page of the
 * game it shows. Activating the banner starts the turn at the first game, and deactivating it
 * stops the turn. The fixture advances real time in fixed frames, and the tests compare the
 * picture, adIndex and the page opened, which have to stay in step.
 */
#include "game/host/iap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "game/common/store_pages.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct IAPTest : ::testing::Test {
  eng::Engine engine;
  eng::ObjectRef banner;

  void SetUp() override {
    eng::Object& object = engine.createObject("Banner");
    // Keeps the banner off while it is put together, so the turn starts when a test activates it,
    // with delayTime and ads already set.
    object.setActive(false);
    object.add<eng::Image>().sprite = "authored";
    auto& iap = object.add<host::IAP>();
    iap.delayTime = 3;
    iap.ad = object;
    iap.ads = {"first", "second", "third"};
    banner = object;
  }

  host::IAP& iap() { return *banner->get<host::IAP>(); }
  std::string picture() { return banner->get<eng::Image>()->sprite; }
  // Real time goes on in frames of 1/60 s whatever the time scale.
  void runSeconds(double seconds) {
    // The added 0.5 rounds to the nearest whole frame, since the cast cuts off: 2.9 seconds make
    // 174 frames even if the division lands just below.
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame + 0.5); ++frame)
      engine.runFrame(kFrame);
  }
  std::vector<std::string> tap() {
    auto& host = static_cast<eng::RecordingHost&>(engine.host());
    // Drops calls recorded earlier, so the result holds just what this tap opened.
    host.takeNew();
    iap()._IAPButton();
    return host.takeNew();
  }
  std::vector<std::string> page(int index) {
    return {"open " + std::string(game::store_pages::kPromotedGames[index])};
  }
};

TEST_F(IAPTest, PicturesTurnEveryThreeRealSecondsAlsoWhileGameTimeStands) {
  engine.time().setTimeScale(0);
  banner->setActive(true);
  EXPECT_EQ(picture(), "first");  // shown at once, so picture and page agree
  EXPECT_EQ(tap(), page(0));      // before the first change: the first game's page

  struct Step {
    double seconds;
    const char* picture;
    int index;
  };
  // The steps add up to 2.9, 3.1, 5.9, 6.1 and 9.1 seconds, so the checks fall shortly before or
  // after the changes at 3, 6 and 9.
  for (const Step& s : std::vector<Step>{{2.9, "first", 0},
                                         {0.2, "second", 1},
                                         {2.8, "second", 1},
                                         {0.2, "third", 2},
                                         {3.0, "first", 0}}) {
    runSeconds(s.seconds);
    EXPECT_EQ(picture(), s.picture) << engine.time().realTime();
    EXPECT_EQ(iap().adIndex, s.index) << engine.time().realTime();
    EXPECT_EQ(tap(), page(s.index)) << engine.time().realTime();
  }
  EXPECT_EQ(engine.time().gameTime(), 0);
}

TEST_F(IAPTest, EachActivationStartsOverAtTheFirstGameAndHidingStopsTheTurn) {
  banner->setActive(true);
  runSeconds(3.1);
  ASSERT_EQ(picture(), "second");
  banner->setActive(false);
  runSeconds(10);
  EXPECT_EQ(picture(), "second");  // stopped while hidden

  banner->setActive(true);
  EXPECT_EQ(iap().adIndex, 0);
  EXPECT_EQ(picture(), "first");
  runSeconds(3.1);
  EXPECT_EQ(picture(), "second");  // one rotation, not one per activation
  // 6.1 seconds after the second activation the third picture is due. A rotation left over from
  // the first activation would have moved it further on.
  runSeconds(3.0);
  EXPECT_EQ(picture(), "third");
}

TEST_F(IAPTest, AShortPictureListStillCyclesThreeGamesAndAnOddIndexOpensNothing) {
  iap().ads = {"only"};
  banner->setActive(true);
  runSeconds(3.1);
  EXPECT_EQ(iap().adIndex, 1);
  EXPECT_EQ(picture(), "only");  // no picture for that game: the last one stays
  EXPECT_EQ(tap(), page(1));

  // Valid indexes run from 0 to 2, so 3 and -1 test the first value past each end.
  iap().adIndex = 3;
  EXPECT_TRUE(tap().empty());
  iap().adIndex = -1;
  EXPECT_TRUE(tap().empty());
}

}  // namespace
