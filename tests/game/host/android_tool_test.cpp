/*
 * Checks the bridge that asks the host for reward videos and runs a controller's handler when the
 * host reports success. A request stores its handler in the entry for its identifier and sends the
 * host a GameVideo1 call; a success message carrying that number, delivered in a frame, runs the
 * handler and empties the entry. The fixture plays the host's side: it reads the recorded calls,
 * posts messages to the object AndroidObj and counts handler runs in a map. The bridge outlives
 * scene changes while the controllers do not, and several tests turn on that difference.
 */
#include "game/host/android_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

using host::AdCallBack;
using host::AndroidTool;
using host::AndroidToolEnum;
using Lines = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60;

// A menu controller with reward handlers; each run is counted under its handler's name.
class RewardShop : public eng::Behaviour<RewardShop> {
 public:
  static constexpr std::string_view kTypeName = "RewardShop";
  // Requests name their handler by text, so these strings must match what the tests pass letter
  // for letter, including the odd capitals of _FreeEnergyButtonbACK.
  static void describe(eng::TypeBuilder<RewardShop>& t) {
    t.handler("_FreeCashButtonBack", &RewardShop::_FreeCashButtonBack);
    t.handler("_CashBundle01Back", &RewardShop::_CashBundle01Back);
    t.handler("_FreeGoldButtonBack", &RewardShop::_FreeGoldButtonBack);
    t.handler("_FreeEnergyButtonbACK", &RewardShop::_FreeEnergyButtonbACK);
  }
  explicit RewardShop(std::map<std::string, int>* runs) : runs_(runs) {}

  void _FreeCashButtonBack() { ++(*runs_)["_FreeCashButtonBack"]; }
  void _CashBundle01Back() { ++(*runs_)["_CashBundle01Back"]; }
  void _FreeGoldButtonBack() { ++(*runs_)["_FreeGoldButtonBack"]; }
  void _FreeEnergyButtonbACK() { ++(*runs_)["_FreeEnergyButtonbACK"]; }

 private:
  // Not owned. The map belongs to the fixture, so counts survive when a scene change destroys the
  // shop.
  std::map<std::string, int>* runs_;
};

struct AndroidToolTest : ::testing::Test {
  // Declared before the engine and therefore destroyed after it, since the shops inside the engine
  // hold a pointer to this map.
  std::map<std::string, int> runs;
  eng::Engine engine;

  void SetUp() override {
    // The builder runs at each load of MainMenu, so coming back to the menu gives a new shop and
    // not the one that earlier callbacks name.
    engine.scenes().add("MainMenu",
                        [this](eng::Engine& e) { e.createObject("Shop").add<RewardShop>(&runs); });
    engine.scenes().add("Game", [](eng::Engine& e) { e.createObject("Mission"); });
    loadNow("MainMenu");
  }

  void loadNow(const char* name) {
    engine.scenes().load(name);
    // Carries out the scene change at once, so the caller needs no frame, and no waiting message
    // is delivered on the way.
    engine.applySceneLoad();
  }

  // Needs a scene with a shop in it; after loadNow("Game") there is none to dereference.
  RewardShop& shop() { return *engine.findComponent<RewardShop>(); }

  void request(AndroidToolEnum type, const char* handler) {
    AndroidTool::single().CallAdEvent(type, AdCallBack(shop(), handler));
  }

  // The host's success message, delivered between frames.
  void succeed(const std::string& text) {
    // Posting only queues the message. The frame that follows delivers it, so the handler has run
    // or the failure is logged by the time this returns.
    engine.hostMessages().post({"AndroidObj", "AdSuccessCallBack", text});
    engine.runFrame(kFrame);
  }

  // Hands over the calls recorded since the last take, so a second call in a row gives an empty
  // list.
  Lines hostCalls() { return static_cast<eng::RecordingHost&>(engine.host()).takeNew(); }
  bool logged(const std::string& line) {
    // Looks through everything logged so far, not just the newest lines, so it shows that a line
    // was written but not at which step.
    const auto& all = engine.log().all();
    return std::find(all.begin(), all.end(), line) != all.end();
  }
  // An entry stays in the map when it has no handler; it just holds no value. All nine empty
  // therefore means that no request is waiting.
  int emptyEntries() {
    const auto& actions = AndroidTool::single().actions;
    return static_cast<int>(
        std::count_if(actions.begin(), actions.end(), [](const auto& e) { return !e.second; }));
  }
};

TEST_F(AndroidToolTest, FirstRequestCreatesThePersistentBridgeAndAsksTheHostForTheVideo) {
  EXPECT_EQ(engine.find("AndroidObj"), nullptr);
  request(AndroidToolEnum::AddCoins, "_FreeCashButtonBack");
  eng::ObjectRef bridgeObject = engine.find("AndroidObj");
  ASSERT_TRUE(bridgeObject);
  EXPECT_EQ(hostCalls(), (Lines{"GameVideo1 1"}));
  EXPECT_TRUE(logged("视频广告AddCoins"));
  EXPECT_TRUE(runs.empty());  // nothing is granted on the request side

  // The scene change removes the shop but must leave the bridge: the same object is found again,
  // and single() makes no second one.
  loadNow("Game");
  EXPECT_EQ(engine.find("AndroidObj"), bridgeObject.get());
  EXPECT_EQ(&AndroidTool::single().object(), bridgeObject.get());
  EXPECT_EQ(engine.componentsOfType("AndroidTool").size(), 1u);
}

TEST_F(AndroidToolTest, EveryEntryExistsAndStartsEmpty) {
  const auto& actions = AndroidTool::single().actions;
  std::vector<int32_t> keys;
  for (const auto& [value, handler] : actions) keys.push_back(value);
  EXPECT_EQ(keys, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(emptyEntries(), 9);
}

TEST_F(AndroidToolTest, SuccessRunsOnlyTheLatestRequestsHandlerForThatIdentifier) {
  request(AndroidToolEnum::AddCoins, "_FreeCashButtonBack");  // video abandoned: no message
  // The second request takes over the entry for identifier 1, so the one success below runs this
  // handler and the first one is dropped.
  request(AndroidToolEnum::AddCoins, "_CashBundle01Back");
  succeed("1");
  EXPECT_EQ(runs, (std::map<std::string, int>{{"_CashBundle01Back", 1}}));
}

// A request waits for one success; repeats of it are reported and run nothing, until the next
// request for the identifier waits again.
TEST_F(AndroidToolTest, EachRequestIsAnsweredByOneSuccessOnly) {
  request(AndroidToolEnum::Addengry, "_FreeEnergyButtonbACK");
  for (int i = 0; i < 100; ++i) engine.hostMessages().post({"AndroidObj", "AdSuccessCallBack", "3"});
  // Throws away the line the request logged, so that the count below holds nothing but reports of
  // successes.
  engine.log().takeNew();
  engine.runFrame(kFrame);
  succeed("3");
  EXPECT_EQ(runs, (std::map<std::string, int>{{"_FreeEnergyButtonbACK", 1}}));
  const Lines log = engine.log().takeNew();
  // There are 101 successes in all: 100 in the first frame and one from succeed. The first runs
  // the handler without logging, and the other 100 each report the empty entry.
  EXPECT_EQ(log.size(), 100u);
  EXPECT_EQ(std::count(log.begin(), log.end(), "此委托没有数据Addengry"), 100);
  EXPECT_EQ(emptyEntries(), 9);

  request(AndroidToolEnum::Addengry, "_FreeEnergyButtonbACK");
  succeed("3");
  succeed("3");
  // The new request filled the entry once more, so the first of these two successes brings the
  // count from 1 to 2 and the second runs nothing.
  EXPECT_EQ(runs, (std::map<std::string, int>{{"_FreeEnergyButtonbACK", 2}}));
}

TEST_F(AndroidToolTest, SuccessForAnIdentifierNobodyRequestedReportsTheEmptyEntry) {
  // Brings the bridge into being without a request, so that the message has an object to reach
  // while all entries are empty.
  AndroidTool::single();
  hostCalls();
  succeed("8");
  EXPECT_TRUE(logged("此委托没有数据GetAll"));
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(hostCalls().empty());
}

TEST_F(AndroidToolTest, MalformedOrUnknownIdentifiersFailAndLaterMessagesStillWork) {
  request(AndroidToolEnum::AddCoins, "_FreeCashButtonBack");
  // 4294967297 is 2^32 + 1 and would wrap round to 1, the identifier that is waiting here. It has
  // to be refused as out of range, or it would grant the reward.
  const std::vector<std::pair<std::string, std::string>> failures = {
      {"12", "AdSuccessCallBack \"12\": no identifier 12"},
      {"-1", "AdSuccessCallBack \"-1\": no identifier -1"},
      {"abc", "AdSuccessCallBack \"abc\": not a decimal number"},
      {"", "AdSuccessCallBack \"\": not a decimal number"},
      {"4294967297", "AdSuccessCallBack \"4294967297\": outside the 32-bit range"},
  };
  for (const auto& [text, line] : failures) {
    succeed(text);
    EXPECT_TRUE(logged(line)) << line;
  }
  EXPECT_TRUE(runs.empty());
  // Eight and not nine: the AddCoins request is still waiting after all the bad messages, which is
  // why the proper "1" below can still run its handler.
  EXPECT_EQ(emptyEntries(), 8);

  succeed("1");
  EXPECT_EQ(runs, (std::map<std::string, int>{{"_FreeCashButtonBack", 1}}));
}

TEST_F(AndroidToolTest, IdentifierWithWhiteSpaceAroundIsAccepted) {
  request(AndroidToolEnum::AddJinTiao, "_FreeGoldButtonBack");
  succeed(" 2 ");
  EXPECT_EQ(runs, (std::map<std::string, int>{{"_FreeGoldButtonBack", 1}}));
}

TEST_F(AndroidToolTest, ServiceCallsLogTheirLineAndCallTheHostWithoutRegisteringAnything) {
  struct Case {
    void (AndroidTool::*operation)();
    const char* logLine;
    const char* hostCall;
  };
  const std::vector<Case> cases = {
      {&AndroidTool::Ad2Func, "插屏广告", "ChaPing"},
      {&AndroidTool::Ad3Func, "插屏视频", "ChaPing"},
      {&AndroidTool::KeFu, "Kefu", "KeFu"},
      {&AndroidTool::MoreGame, "MoreGame", "MoreGame"},
      {&AndroidTool::Quit, "Quit", "QuitGame"},
      {&AndroidTool::Hide, "Hide", "Hide"},
      {&AndroidTool::CleanPackageData, "CleanPackageData", "CleanPackageData"},
  };
  for (const auto& c : cases) {
    // Clears earlier lines so that the comparison below proves exactly one line per operation.
    // Ad2Func and Ad3Func make the same host call, so only this line tells them apart.
    engine.log().takeNew();
    (AndroidTool::single().*c.operation)();
    EXPECT_EQ(engine.log().takeNew(), (Lines{c.logLine})) << c.hostCall;
    EXPECT_EQ(hostCalls(), (Lines{c.hostCall}));
  }
  EXPECT_EQ(emptyEntries(), 9);
}

TEST_F(AndroidToolTest, RequestSendsTheIdentifierAsPlainDecimal) {
  // Ad1Func is called directly and takes no handler, so this covers the sending alone. The last
  // value is included, which gives nine calls from 0 to 8 in order.
  for (int32_t value = host::kFirstAndroidToolValue; value <= host::kLastAndroidToolValue; ++value)
    AndroidTool::single().Ad1Func(static_cast<AndroidToolEnum>(value));
  EXPECT_EQ(hostCalls(),
            (Lines{"GameVideo1 0", "GameVideo1 1", "GameVideo1 2", "GameVideo1 3", "GameVideo1 4",
                   "GameVideo1 5", "GameVideo1 6", "GameVideo1 7", "GameVideo1 8"}));
  EXPECT_TRUE(logged("视频广告None"));
  EXPECT_TRUE(logged("视频广告LockGun_2"));
  EXPECT_TRUE(logged("视频广告DlWBack"));
}

// A late success for a controller whose scene was unloaded is skipped, and answers its request.
TEST_F(AndroidToolTest, HandlerOfAnUnloadedControllerIsSkippedAndANewRequestWaitsAgain) {
  request(AndroidToolEnum::AddCoins, "_FreeCashButtonBack");
  // Destroys the shop while its request waits. The bridge keeps the entry, so the late success
  // still finds a handler by name but no controller to run it on.
  loadNow("Game");
  succeed("1");
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(
      logged("AdSuccessCallBack \"1\": the AddCoins handler _FreeCashButtonBack is gone, skipped"));
  EXPECT_FALSE(AndroidTool::single().actions.at(1).has_value());

  loadNow("MainMenu");
  request(AndroidToolEnum::AddCoins, "_CashBundle01Back");
  succeed("1");
  EXPECT_EQ(runs, (std::map<std::string, int>{{"_CashBundle01Back", 1}}));
}

TEST_F(AndroidToolTest, RemoveEventEmptiesTheEntryOnlyForTheSameHandlerOfTheSameController) {
  request(AndroidToolEnum::AddCoins, "_FreeCashButtonBack");
  eng::Object& otherShopObject = engine.createObject("OtherShop");
  // Same type and same handler names as the menu's shop, so only the identity of the controller
  // can tell the two apart.
  RewardShop& otherShop = otherShopObject.add<RewardShop>(&runs);
  AndroidTool& bridge = AndroidTool::single();

  // Each of these three calls differs from the stored request in one point: the handler, the
  // controller, then the identifier. None may empty the entry.
  bridge.RemoveEvent(AndroidToolEnum::AddCoins, AdCallBack(shop(), "_CashBundle01Back"));
  bridge.RemoveEvent(AndroidToolEnum::AddCoins, AdCallBack(otherShop, "_FreeCashButtonBack"));
  bridge.RemoveEvent(AndroidToolEnum::AddJinTiao, AdCallBack(shop(), "_FreeCashButtonBack"));
  EXPECT_TRUE(bridge.actions.at(1).has_value());

  bridge.RemoveEvent(AndroidToolEnum::AddCoins, AdCallBack(shop(), "_FreeCashButtonBack"));
  EXPECT_FALSE(bridge.actions.at(1).has_value());
  succeed("1");
  EXPECT_TRUE(logged("此委托没有数据AddCoins"));
  EXPECT_TRUE(runs.empty());
}

}  // namespace
