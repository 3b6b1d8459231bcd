/*
 * Drives DesktopHost through the calls the game makes on AndroidTool and checks what the player
 * sees and what the platform is told. The fixture wraps a RecordingHost in a DesktopHost and gives
 * that to an engine with two small scenes. A request goes through the DesktopHost to the recorder
 * and may also put up a HostOverlay. An answer reaches Shop in the next engine frame, so the tests
 * run a frame before they count rewards. start() must come first, because host and engine are null
 * until then.
 */
#include "app/desktop_host.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui_layout.h"
#include "game/host/android_tool.h"
#include "game/host/host_overlay.h"

namespace app {
namespace {

using host::AdCallBack;
using host::AndroidTool;
using host::AndroidToolEnum;
using Lines = std::vector<std::string>;
constexpr double kFrame = 0.1;

// A controller with a reward handler and a button of its own under any overlay.
class Shop : public eng::Behaviour<Shop> {
 public:
  static constexpr std::string_view kTypeName = "Shop";
  static void describe(eng::TypeBuilder<Shop>& t) {
    // The button and the ad callback find these methods by string, so the names here must match
    // those given to bind() and AdCallBack.
    t.handler("RewardBack", &Shop::RewardBack).handler("_Tapped", &Shop::_Tapped);
  }
  int rewards = 0, taps = 0;
  void RewardBack() { ++rewards; }
  void _Tapped() { ++taps; }
};

struct DesktopHostTest : ::testing::Test {
  eng::RecordingHost recorded;
  std::unique_ptr<DesktopHost> host;  // outlives the engine that calls it
  DesktopHost* desktop = nullptr;
  std::unique_ptr<eng::Engine> engine;

  void start(AdsMode mode) {
    // The old engine holds a raw pointer to the old host, so it has to go before the host is
    // replaced. This matters when a test starts twice.
    engine.reset();
    host = std::make_unique<DesktopHost>(recorded, mode);
    desktop = host.get();
    eng::EngineConfig config;
    config.host = host.get();
    engine = std::make_unique<eng::Engine>(std::move(config));
    engine->scenes().add("Menu", [](eng::Engine& e) {
      eng::Object& canvas = e.createObject("Canvas");
      canvas.add<eng::Canvas>();
      eng::Object& shopButton = e.createObject("ShopButton", &canvas);
      shopButton.add<eng::RectTransform>().stretch();
      shopButton.add<eng::Image>();
      // The binding is by object and names, so it can be made before Shop is added to the canvas.
      shopButton.add<eng::Button>().bind(canvas, "Shop", "_Tapped");
      canvas.add<Shop>();
    });
    engine->scenes().add("Game", [](eng::Engine& e) { e.createObject("Mission"); });
    load("Menu");
  }
  void load(const char* scene) {
    engine->scenes().load(scene);
    // Carries out the requested load at once, without running a frame, so time-based checks start
    // from zero frames.
    engine->applySceneLoad();
  }
  // Needs a scene with a Shop in it: after load("Game") there is none, and the lookup gives null.
  Shop& shop() { return *engine->findComponent<Shop>(); }
  void request(AndroidToolEnum type) {
    AndroidTool::single().CallAdEvent(type, AdCallBack(shop(), "RewardBack"));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->runFrame(kFrame);
  }
  // Rounds to the nearest whole frame. Without the 0.5, a quotient such as 0.3 / 0.1, which falls
  // a hair below 3, would be cut to 2 frames.
  void wait(double seconds) { frames(int(seconds / kFrame + 0.5)); }
  host::HostOverlay* overlay() { return engine->findComponent<host::HostOverlay>(); }
  void press(const char* path) {
    eng::Object* o = engine->findByPath(std::string("HostOverlay/") + path);
    // A failed assertion leaves this helper but not the test that called it. The press goes
    // straight to the button, with no hit test, unlike tapCentre().
    ASSERT_NE(o, nullptr) << path;
    o->get<eng::Button>()->press();
  }
  bool shown(const char* path) {
    eng::Object* o = engine->findByPath(std::string("HostOverlay/") + path);
    // A missing object counts as not shown, so a false answer does not prove that the overlay
    // exists.
    return o && o->activeInHierarchy();
  }
  // A tap in the middle of the window, as the player would tap the shop's button.
  void tapCentre() {
    // The hit test picks whichever button takes that point, the shop's or the overlay's; with none
    // there the tap does nothing.
    if (eng::Button* b = eng::buttonAt(*engine, {1280, 720}, {640, 600})) b->press();
  }
};

TEST_F(DesktopHostTest, VideoClosedAfterItsCountdownRewardsOnceAtTheNextFrame) {
  start(AdsMode::Ask);
  request(AndroidToolEnum::AddCoins);
  EXPECT_EQ(recorded.takeNew(), (Lines{"GameVideo1 1"}));  // the call still reaches the platform
  ASSERT_NE(overlay(), nullptr);
  EXPECT_TRUE(shown("Backdrop/Panel/SkipButton"));
  EXPECT_FALSE(shown("Backdrop/Panel/CloseButton"));

  wait(2);
  engine->findComponent<host::HostOverlay>()->_Close();  // too early: nothing
  frames(1);
  EXPECT_EQ(shop().rewards, 0);
  ASSERT_NE(overlay(), nullptr);

  // 20 + 1 + 32 frames have now run, 5.3 seconds in all, which is enough for the countdown to end.
  wait(3.2);
  EXPECT_TRUE(shown("Backdrop/Panel/CloseButton"));
  EXPECT_FALSE(shown("Backdrop/Panel/SkipButton"));
  press("Backdrop/Panel/CloseButton");
  EXPECT_EQ(shop().rewards, 0);  // the message arrives between frames
  frames(1);
  EXPECT_EQ(shop().rewards, 1);
  EXPECT_EQ(overlay(), nullptr);
  frames(10);
  EXPECT_EQ(shop().rewards, 1);
}

TEST_F(DesktopHostTest, SkippingTheVideoSendsNothing) {
  start(AdsMode::Ask);
  request(AndroidToolEnum::AddJinTiao);
  wait(1);
  press("Backdrop/Panel/SkipButton");
  frames(3);
  EXPECT_EQ(shop().rewards, 0);
  EXPECT_EQ(overlay(), nullptr);
}

TEST_F(DesktopHostTest, OverlayTakesTheTapsMeantForTheGameUnderIt) {
  start(AdsMode::Ask);
  tapCentre();
  EXPECT_EQ(shop().taps, 1);
  request(AndroidToolEnum::AddCoins);
  frames(1);
  tapCentre();
  EXPECT_EQ(shop().taps, 1);
  press("Backdrop/Panel/SkipButton");
  frames(1);
  tapCentre();
  EXPECT_EQ(shop().taps, 2);
}

TEST_F(DesktopHostTest, VideoOverAFrozenMissionCountsDownInRealTimeAndSurvivesTheSceneLoad) {
  start(AdsMode::Ask);
  request(AndroidToolEnum::None);
  engine->time().setTimeScale(0);
  load("Game");  // the overlay outlives the scene, as a phone's video would
  wait(5.2);
  press("Backdrop/Panel/CloseButton");
  // Closing the video must leave the game's own pause alone.
  EXPECT_EQ(engine->time().timeScale(), 0);
}

// Answered as a network without fill answers, except for one in every five minutes of play
// outside the mission: it closes itself or at a click, and sends nothing.
TEST_F(DesktopHostTest, AnInterstitialShowsAtMostOnceInFiveMinutesAndClosesItself) {
  start(AdsMode::Ask);
  AndroidTool::single().Ad2Func();
  EXPECT_EQ(overlay(), nullptr) << "not in the first five minutes";
  wait(DesktopHost::kInterstitialGap + 1);
  AndroidTool::single().Ad2Func();
  ASSERT_NE(overlay(), nullptr);
  // 28 frames leave it open and 4 more, 3.2 seconds in all, see it closed.
  wait(2.8);
  EXPECT_NE(overlay(), nullptr);
  wait(0.4);
  EXPECT_EQ(overlay(), nullptr);
  AndroidTool::single().Ad2Func();
  EXPECT_EQ(overlay(), nullptr) << "one a five minutes";

  wait(DesktopHost::kInterstitialGap + 1);
  AndroidTool::single().Ad2Func();
  ASSERT_NE(overlay(), nullptr);
  tapCentre();  // anywhere
  frames(1);
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_EQ(shop().taps, 0);
  EXPECT_EQ(recorded.calls().size(), 4u) << "every request still reaches the platform's host";
}

// The mission asks on a pause and on the player's death: never answered there.
TEST_F(DesktopHostTest, TheMissionsInterstitialsAreNeverShown) {
  start(AdsMode::Ask);
  // The gap is waited out first, so the scene is the one reason left to refuse. The refused
  // request does not use up the turn: the menu gets its interstitial straight afterwards.
  wait(DesktopHost::kInterstitialGap + 1);
  load("Game");
  AndroidTool::single().Ad2Func();
  EXPECT_EQ(overlay(), nullptr);
  load("Menu");
  AndroidTool::single().Ad2Func();
  EXPECT_NE(overlay(), nullptr);
}

TEST_F(DesktopHostTest, SignInSucceedsOnItsButtonOrIsCancelled) {
  start(AdsMode::Ask);
  request(AndroidToolEnum::DlQQBack);
  EXPECT_EQ(engine->findByPath("HostOverlay/Backdrop/Panel/Title")->get<eng::Text>()->text,
            "Sign in with QQ");
  press("Backdrop/Panel/CancelButton");
  frames(2);
  EXPECT_EQ(shop().rewards, 0);

  request(AndroidToolEnum::DlWBack);
  press("Backdrop/Panel/SignInButton");
  frames(1);
  EXPECT_EQ(shop().rewards, 1);
}

TEST_F(DesktopHostTest, AutoSucceedsAtOnceAndNeverNeverDoesWithNoOverlayEither) {
  for (auto [mode, rewards] : {std::pair{AdsMode::Auto, 1}, {AdsMode::Never, 0}}) {
    // Builds a new Shop for each mode, so the count starts at zero. Two requests then give 2 * 1
    // rewards for Auto and 2 * 0 for Never.
    start(mode);
    for (AndroidToolEnum type : {AndroidToolEnum::Addengry, AndroidToolEnum::DlWBack}) {
      request(type);
      AndroidTool::single().Ad2Func();
      EXPECT_EQ(overlay(), nullptr);
      frames(1);
    }
    EXPECT_EQ(shop().rewards, 2 * rewards);
  }
}

TEST_F(DesktopHostTest, ServicesThePcLacksShowANoticeThatClosesItself) {
  start(AdsMode::Ask);
  for (auto call : {&AndroidTool::KeFu, &AndroidTool::MoreGame, &AndroidTool::Hide}) {
    (AndroidTool::single().*call)();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(engine->findByPath("HostOverlay/Panel/Message")->get<eng::Text>()->text,
              "Not available on this platform");
    tapCentre();  // the game stays playable under a notice
    wait(2.6);
    EXPECT_EQ(overlay(), nullptr);
  }
  // One tap got through under each of the three notices.
  EXPECT_EQ(shop().taps, 3);
}

TEST_F(DesktopHostTest, StorePageOpensThroughThePlatformAndShowsItsAddress) {
  start(AdsMode::Ask);
  engine->host().openUrl("https://example.org/store");
  EXPECT_EQ(recorded.takeNew(), (Lines{"open https://example.org/store"}));
  EXPECT_EQ(engine->findByPath("HostOverlay/Panel/Message")->get<eng::Text>()->text,
            "Opening https://example.org/store");
}

TEST_F(DesktopHostTest, QuitAndStartingAfreshAreAskedOfTheLoopOnce) {
  start(AdsMode::Auto);
  AndroidTool::single().Quit();
  EXPECT_EQ(desktop->takeRequest(), ShellRequest::Quit);
  // Taking a request also clears it, so the loop acts on it once.
  EXPECT_EQ(desktop->takeRequest(), ShellRequest::None);

  // Wiping the data asks for confirmation even in Auto mode, which answers ads and sign-ins
  // without an overlay.
  AndroidTool::single().CleanPackageData();
  press("Backdrop/Panel/CancelButton");
  frames(1);
  EXPECT_EQ(desktop->takeRequest(), ShellRequest::None);
  AndroidTool::single().CleanPackageData();
  press("Backdrop/Panel/ConfirmButton");
  EXPECT_EQ(desktop->takeRequest(), ShellRequest::WipeAndRestart);
}

TEST(AdsMode, ParsesItsThreeWordsOnly) {
  EXPECT_EQ(parseAdsMode("ask"), AdsMode::Ask);
  EXPECT_EQ(parseAdsMode("auto"), AdsMode::Auto);
  EXPECT_EQ(parseAdsMode("never"), AdsMode::Never);
  // The match is case-sensitive, and an unknown word gives no value rather than a default.
  EXPECT_EQ(parseAdsMode("Auto"), std::nullopt);
  EXPECT_EQ(parseAdsMode(""), std::nullopt);
}

}  // namespace
}  // namespace app
