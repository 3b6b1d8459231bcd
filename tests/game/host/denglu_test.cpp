/*
 * Checks the login panel: a button press sends the host a request, and the host's success message
 * then shows the model object and hides the panel. QQ uses identifier 6 and WeChat 7, and each
 * waits for its own number. The fixture counts how often the model is enabled, which reveals a
 * second run that the final active states would hide.
 */
#include "game/host/denglu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

// Counts how often the logged-in object is shown.
class ShownCounter : public eng::Behaviour<ShownCounter> {
 public:
  static constexpr std::string_view kTypeName = "ShownCounter";
  explicit ShownCounter(int* shows) : shows_(shows) {}
  void onEnable() override { ++*shows_; }

 private:
  int* shows_;
};

struct DengluTest : ::testing::Test {
  int modelShows = 0;
  eng::Engine engine;
  eng::ObjectRef model;
  eng::ObjectRef panel;

  void SetUp() override {
    eng::Object& m = engine.createObject("Model");
    // Switched off before the counter is added, so that setting up doesn't count as a showing and
    // modelShows starts from 0.
    m.setActive(false);
    m.add<ShownCounter>(&modelShows);
    eng::Object& p = engine.createObject("LoginPanel");
    auto& denglu = p.add<host::Denglu>();
    denglu.Model = m;
    denglu.DLPanel = p;
    model = m;
    panel = p;
  }

  host::Denglu& denglu() { return *panel->get<host::Denglu>(); }
  std::vector<std::string> hostCalls() {
    return static_cast<eng::RecordingHost&>(engine.host()).takeNew();
  }
  void loginReported(const char* id) {
    engine.hostMessages().post({"AndroidObj", "AdSuccessCallBack", id});
    engine.runFrame(1.0 / 60);
  }
};

TEST_F(DengluTest, TwoQQPressesAndOneSuccessCloseThePanelOnce) {
  denglu().Btnqq();
  denglu().Btnqq();
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"GameVideo1 6", "GameVideo1 6"}));
  engine.runFrame(1.0 / 60);
  EXPECT_TRUE(panel->activeSelf());  // nothing before the host's word

  loginReported("6");
  EXPECT_TRUE(model->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(modelShows, 1);

  // Both presses shared one entry, and the first success emptied it, so this one must change
  // nothing.
  loginReported("6");
  EXPECT_TRUE(model->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(modelShows, 1);
}

TEST_F(DengluTest, WeChatAsksForItsOwnIdentifierAndOnlyItsSuccessCloses) {
  denglu().Btnwx();
  EXPECT_EQ(hostCalls(), std::vector<std::string>{"GameVideo1 7"});
  loginReported("6");  // no QQ login was asked for
  EXPECT_TRUE(panel->activeSelf());
  loginReported("7");
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(modelShows, 1);
}

}  // namespace
