#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/driver/driver.h"
#include "app/strike_command.h"
#include "dial_scene.h"
#include "scenes/scenes.h"

namespace {

using driver_test::Dial;

// Opens the popup, as a shop button would.
class Opener : public eng::Behaviour<Opener> {
 public:
  static constexpr std::string_view kTypeName = "Opener";
  static void describe(eng::TypeBuilder<Opener>& t) { t.handler("_Open", &Opener::_Open); }
  eng::ObjectRef popup;
  void _Open() { popup->setActive(true); }
};

// Canvas (Dial, 0 at the start)
//   Menu (full-screen background)
//     Add1 (button at the centre, 200 x 80 -> Dial._Add 1)
//     Add5 (button pinned bottom right, 160 x 80 -> Dial._Add 5)
//     Off  (a non-interactable button -> Dial._Add 7)
//     Open (button pinned top right, 160 x 80 -> Opener._Open)
//   Popup (full-screen background, hidden) / Close (button at the centre -> Dial._Ping)
void buildTapScene(eng::Engine& engine) {
  eng::Object& canvas = engine.createObject("Canvas");
  canvas.add<eng::Canvas>();
  canvas.add<Dial>().count = 0;
  Opener& opener = canvas.add<Opener>();
  auto panel = [&](const char* name) -> eng::Object& {
    eng::Object& object = engine.createObject(name, &canvas);
    object.add<eng::RectTransform>().stretch();
    object.add<eng::Image>();
    return object;
  };
  auto button = [&](eng::Object& parent, const char* name, eng::Vec2 anchor, eng::Vec2 at,
                    const char* handler, eng::Argument argument) -> eng::Button& {
    eng::Object& object = engine.createObject(name, &parent);
    object.add<eng::RectTransform>().pin(anchor, at, {anchor.x == 1 ? 160.0f : 200, 80});
    object.add<eng::Image>();
    return object.add<eng::Button>().bind(
        canvas, handler == std::string("_Open") ? "Opener" : "Dial", handler, argument);
  };
  eng::Object& menu = panel("Menu");
  button(menu, "Add1", {0.5f, 0.5f}, {0, 0}, "_Add", 1);
  button(menu, "Add5", {1, 1}, {-100, -60}, "_Add", 5);
  button(menu, "Off", {0, 0}, {120, 60}, "_Add", 7).interactable = false;
  button(menu, "Open", {1, 0}, {-100, 60}, "_Open", {});
  eng::Object& popup = panel("Popup");
  button(popup, "Close", {0.5f, 0.5f}, {0, 0}, "_Ping", {});
  popup.setActive(false);
  opener.popup = popup;
}

std::string play(const std::string& script, eng::Vec2 window = {1280, 720}) {
  std::ostringstream out, err;
  app::driver::DriverSetup setup;
  setup.windowSize = window;
  app::driver::Driver driver(setup, out, err);
  driver.engine().scenes().add(scenes::kBoot, [](eng::Engine&) {});
  driver.engine().scenes().add("TapTest", buildTapScene);
  std::istringstream in("load TapTest\n" + script);
  EXPECT_EQ(driver.run(in, "test.strike"), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  return out.str();
}

TEST(UiCommands, TapPressesTheButtonUnderThePointAndPrintsItsPath) {
  EXPECT_EQ(play("tap 640 360\n"
                 "tap 1180 640\n"  // Add5: 1080..1240 across, 620..700 down
                 "tap 20 20\n"     // the menu's background
                 "tap 120 60\n"    // the non-interactable button
                 "tap 1279 719\n"  // the corner, beside Add5
                 "get Dial.count\n"),
            "Canvas/Menu/Add1\nCanvas/Menu/Add5\n-\n-\n-\n6\n");
}

TEST(UiCommands, RectAndTapFollowTheWindowSize) {
  // 4:3 and 21:9: the centre button stays centred and scales with the height; the corner one
  // keeps its corner.
  EXPECT_EQ(play("rect Canvas/Menu/Add1\nrect Canvas/Menu/Add5\nrect Canvas/Menu\n"
                 "tap 1800 1350\ntap 1180 640\nget Dial.count\n",
                 {1920, 1440}),
            "760 640 400 160\n1560 1240 320 160\n0 0 1920 1440\nCanvas/Menu/Add5\n-\n5\n");
  EXPECT_EQ(play("rect Canvas/Menu/Add5\nrect Canvas/Popup/Close\n", {2520, 1080}),
            "2250 930 240 120\n1110 480 300 120\n");
}

TEST(UiCommands, AHiddenPanelTakesNoTapsAndAShownOneCoversWhatIsUnderIt) {
  EXPECT_EQ(play("tap 1180 60\n"   // Open
                 "tap 640 360\n"   // Close, on the popup, not Add1 under it
                 "tap 1180 640\n"  // Add5 lies under the popup's background
                 "get Dial.count\n"
                 "button Dial._Add\n"),
            "Canvas/Menu/Open\nCanvas/Popup/Close\n-\n1\n-\n");
}

TEST(UiCommands, ButtonFindsTheShownInteractableButtonBoundToAHandler) {
  EXPECT_EQ(play("button Dial._Add\nbutton Dial._Add 5\nbutton Dial._Add 7\nbutton Dial._Ping\n"
                 "button Dial._Add five\n"),
            "Canvas/Menu/Add1\nCanvas/Menu/Add5\n-\n-\n-\n");
}

TEST(UiCommands, SizeOptionSetsTheWindowAndRejectsOtherShapes) {
  std::ostringstream out, err;
  std::istringstream in("load MainMenu\nrect Canvas\n");
  EXPECT_EQ(app::runStrike({"--headless", "--size", "1024x768"}, in, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "0 0 1024 768\n");
  for (const char* bad : {"1024", "0x768", "1024x", "x768", "1024x768x2", "-5x10", "axb"}) {
    std::ostringstream o, e;
    std::istringstream none;
    EXPECT_EQ(app::runStrike({"--headless", "--size", bad}, none, o, e), 2) << bad;
    EXPECT_NE(e.str().find("--size needs WIDTHxHEIGHT"), std::string::npos) << e.str();
  }
}

}  // namespace
