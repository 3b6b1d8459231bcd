/*
 * Builds small canvases in an engine and checks where their rectangles land in a window, the order
 * they are drawn in and which button a tap reaches. The fixture's helpers assemble the tree, then
 * eng::layoutRect, eng::layoutUi and eng::buttonAt are asked about the same objects, so drawing
 * and tapping are held to one layout. Expected numbers are window pixels, while positions and
 * sizes are authored in units of a 720-high screen, so one unit is window height / 720 pixels.
 * Creation order matters: among siblings, a later one is drawn over an earlier one and meets taps
 * first.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace {

struct WindowCase {
  const char* name;
  eng::Vec2 window;
};

// 16:9 at two sizes, 16:10, 4:3 and 21:9.
constexpr WindowCase kWindows[] = {
    {"1280x720", {1280, 720}}, {"1920x1080", {1920, 1080}}, {"1440x900", {1440, 900}},
    {"1024x768", {1024, 768}}, {"2560x1080", {2560, 1080}},
};

struct UiLayoutTest : ::testing::Test {
  eng::Engine engine;

  eng::Object& canvas(const char* name = "Canvas", int sortOrder = 0) {
    eng::Object& object = engine.createObject(name);
    object.add<eng::Canvas>().sortOrder = sortOrder;
    return object;
  }
  eng::Object& child(eng::Object& parent, const char* name) {
    eng::Object& object = engine.createObject(name, &parent);
    object.add<eng::RectTransform>();
    return object;
  }
  // The stretched Image makes this a full-size tap blocker as well as a background: with no button
  // on it, a tap that reaches it ends there.
  eng::Object& panel(eng::Object& parent, const char* name) {
    eng::Object& object = child(parent, name);
    object.get<eng::RectTransform>()->stretch();
    object.add<eng::Image>();
    return object;
  }
  // The anchor is a fraction of the parent, {0, 0} being top left and {1, 1} bottom right, and
  // `at` is the offset from it to the button's centre. The Image stays behind as a cover when the
  // Button is disabled, which the tap test relies on.
  eng::Button& button(eng::Object& parent, const char* name, eng::Vec2 anchor, eng::Vec2 at,
                      eng::Vec2 size) {
    eng::Object& object = child(parent, name);
    object.get<eng::RectTransform>()->pin(anchor, at, size);
    object.add<eng::Image>();
    return object.add<eng::Button>();
  }
  eng::Rect rectOf(const eng::Object& object, eng::Vec2 window) {
    std::optional<eng::Rect> rect = eng::layoutRect(object, window);
    EXPECT_TRUE(rect.has_value()) << object.path();
    // The expectation above doesn't stop the test, so an empty result has to become a zero
    // rectangle here rather than be dereferenced.
    return rect.value_or(eng::Rect{});
  }
  // Gives "-" when no button takes the tap, whether the point is empty or something blocks it. At
  // the default window the scale is 1, so points can be read straight from the authored units.
  std::string tapped(eng::Vec2 point, eng::Vec2 window = {1280, 720}) {
    eng::Button* button = eng::buttonAt(engine, window, point);
    return button ? button->object().path() : "-";
  }
};

void expectRect(const eng::Rect& got, const eng::Rect& want, const char* where) {
  // Failures are reported at the lines below, which the callers share, so the trace tells which
  // window or object was being checked.
  SCOPED_TRACE(where);
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST_F(UiLayoutTest, StretchedPanelFillsTheWindowAndCornerButtonKeepsItsCorner) {
  eng::Object& root = canvas();
  eng::Object& background = panel(root, "Panel");
  // Its centre 110 units in from the right edge and 60 up from the bottom: 20 and 25 units clear.
  eng::Button& skip = button(background, "Skip", {1, 1}, {-110, -60}, {180, 70});
  for (const WindowCase& c : kWindows) {
    // Height alone sets the scale. At 1920x1080 it is 1.5, putting Skip at x 1920 - 300 = 1620 and
    // y 1080 - 142.5 = 937.5, sized 270 by 105.
    const float scale = c.window.y / 720;
    expectRect(rectOf(background, c.window), {0, 0, c.window.x, c.window.y}, c.name);
    expectRect(rectOf(skip.object(), c.window),
               {c.window.x - 200 * scale, c.window.y - 95 * scale, 180 * scale, 70 * scale},
               c.name);
  }
}

TEST_F(UiLayoutTest, AnchorsPivotAndInsetsPlaceWithinTheParent) {
  eng::Object& root = canvas();
  eng::Object& box = child(root, "Box");
  box.get<eng::RectTransform>()->pin({0, 0}, {100, 50}, {400, 200}, {0, 0});  // top-left pivot
  eng::Object& inset = child(box, "Inset");
  // Insets run left, top, right, bottom. At scale 2 they take 20 + 60 off the box's 800 width and
  // 40 + 80 off its 400 height, leaving 720 by 280.
  inset.get<eng::RectTransform>()->stretch(10, 20, 30, 40);
  eng::Object& bar = child(box, "Bar");  // stretched across, 40 high, hanging from the bottom
  eng::RectTransform& barRect = *bar.get<eng::RectTransform>();
  barRect.anchorMin = {0, 1};
  barRect.anchorMax = {1, 1};
  barRect.pivot = {0.5f, 1};
  // On a stretched axis the size is added to the anchors' span, so -20 means 20 units narrower
  // than the box: 800 - 40 = 760 pixels, centred by the pivot's 0.5.
  barRect.size = {-20, 40};
  eng::Object& loose = engine.createObject("Group", &box);  // no rectangle of its own: covers box
  eng::Object& right = child(loose, "Right");
  right.get<eng::RectTransform>()->pin({1, 0.5f}, {0, 0}, {50, 50}, {1, 0.5f});

  const eng::Vec2 window{2560, 1440};  // scale 2
  expectRect(rectOf(box, window), {200, 100, 800, 400}, "box");
  expectRect(rectOf(inset, window), {220, 140, 720, 280}, "inset");
  expectRect(rectOf(bar, window), {220, 420, 760, 80}, "bar");
  expectRect(rectOf(right, window), {900, 250, 100, 100}, "right");
  // An object with no canvas above it has no rectangle at all, which differs from an empty one.
  EXPECT_FALSE(eng::layoutRect(engine.createObject("Outside"), window).has_value());
}

TEST_F(UiLayoutTest, DrawOrderIsCanvasSortOrderThenTreeOrderAndSkipsHiddenObjects) {
  // Created first but sorted last, so creation order can't pass for sort order between canvases.
  eng::Object& top = canvas("Top", 5);
  child(top, "TopChild");
  eng::Object& base = canvas("Base", 0);
  eng::Object& first = child(base, "First");
  child(first, "FirstChild");
  child(base, "Second");
  child(base, "Hidden").setActive(false);
  eng::Object& off = canvas("Off", 1);
  child(off, "OffChild");
  // Disabling just the Canvas component, with its object still active, must drop the whole
  // subtree.
  off.get<eng::Canvas>()->setEnabled(false);

  std::vector<std::string> order;
  for (const eng::UiElement& e : eng::layoutUi(engine, {1280, 720}))
    order.push_back(e.object->path());
  EXPECT_EQ(order, (std::vector<std::string>{"Base", "Base/First", "Base/First/FirstChild",
                                             "Base/Second", "Top", "Top/TopChild"}));
}

// While a cinematic camera draws, the play interface is neither laid out nor tapped, and keeps
// its active state; a plain camera, or a cinematic one switched off, leaves it be.
TEST_F(UiLayoutTest, APlayInterfaceStepsAsideWhileACinematicCameraDraws) {
  eng::Object& base = canvas();
  eng::Object& hud = child(base, "Hud");
  hud.get<eng::RectTransform>()->stretch();
  hud.add<eng::PlayInterface>();
  button(hud, "Pause", {1, 0}, {-40, 40}, {80, 80});
  button(base, "Skip", {1, 1}, {-60, -40}, {120, 80});
  engine.createObject("PlayerCamera").add<eng::Camera>();
  eng::Object& film = engine.createObject("FilmCamera");
  film.add<eng::Camera>().cinematic = true;
  auto shown = [&] {
    std::vector<std::string> paths;
    for (const eng::UiElement& e : eng::layoutUi(engine, {1280, 720}))
      paths.push_back(e.object->path());
    return paths;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"Canvas", "Canvas/Skip"}));
  EXPECT_EQ(tapped({1240, 40}), "-");
  EXPECT_EQ(tapped({1220, 680}), "Canvas/Skip");
  // The interface is hidden by the camera's state and not by deactivating it, so it returns below
  // without anyone switching it back on.
  EXPECT_TRUE(hud.activeSelf());
  film.setActive(false);
  EXPECT_EQ(shown(),
            (std::vector<std::string>{"Canvas", "Canvas/Hud", "Canvas/Hud/Pause", "Canvas/Skip"}));
  EXPECT_EQ(tapped({1240, 40}), "Canvas/Hud/Pause");
}

TEST_F(UiLayoutTest, TapGoesToTheTopmostTappableButtonUnlessSomethingAboveBlocksIt) {
  eng::Object& root = canvas();
  eng::Object& menu = panel(root, "Menu");
  eng::Button& play = button(menu, "Play", {0.5f, 0.5f}, {0, 0}, {200, 80});
  eng::Object& caption = child(play.object(), "Text");
  caption.get<eng::RectTransform>()->stretch();
  caption.add<eng::Text>();
  // The icon covers x 550 to 590 of the window, so the tap at 560 lands on its Image first and
  // must still count for the button that is its ancestor.
  eng::Object& icon = child(play.object(), "Icon");  // a picture on the button passes taps on
  icon.get<eng::RectTransform>()->pin({0, 0.5f}, {30, 0}, {40, 40});
  icon.add<eng::Image>();
  button(root, "Corner", {1, 1}, {-60, -60}, {100, 100});
  eng::Object& shop = panel(root, "Shop");  // full-screen, drawn over the menu, hidden at first
  shop.setActive(false);
  // Added last, so it lies over everything else in this test; if it took taps, each expected
  // button below would read "-".
  eng::Image& overlay = *panel(root, "Overlay").get<eng::Image>();
  overlay.raycastTarget = false;  // e.g. a scope frame: seen, never tapped

  EXPECT_EQ(tapped({640, 360}), "Canvas/Menu/Play");
  EXPECT_EQ(tapped({560, 360}), "Canvas/Menu/Play");  // on the icon
  EXPECT_EQ(tapped({100, 100}), "-");                 // the menu's background takes it
  EXPECT_EQ(tapped({1220, 660}), "Canvas/Corner");
  // The scale is 1.5, so Corner's centre is 90 pixels in from both edges, at {3750, 990}, and it
  // reaches 75 pixels each way.
  EXPECT_EQ(tapped({3780, 1020}, {3840, 1080}), "Canvas/Corner");  // 32:9, still in its corner

  play.interactable = false;  // a disabled button keeps what is under it covered
  EXPECT_EQ(tapped({640, 360}), "-");
  play.interactable = true;
  play.object().setActive(false);
  EXPECT_EQ(tapped({640, 360}), "-");
  play.object().setActive(true);

  shop.setActive(true);
  EXPECT_EQ(tapped({640, 360}), "-");
  EXPECT_EQ(tapped({1220, 660}), "-");
  eng::Button& buy = button(shop, "Buy", {0.5f, 0.5f}, {0, 0}, {100, 100});
  EXPECT_EQ(tapped({640, 360}), "Canvas/Shop/Buy");
  shop.get<eng::Image>()->setEnabled(false);  // no background: taps beside Buy reach the corner
  EXPECT_EQ(tapped({1220, 660}), "Canvas/Corner");
  buy.setEnabled(false);  // what is left is a picture, which still covers the menu
  EXPECT_EQ(tapped({640, 360}), "-");
}

TEST_F(UiLayoutTest, HigherCanvasTakesTapsFirstWhateverItsCreationOrder) {
  eng::Object& popup = canvas("Popup", 2);
  button(popup, "Close", {0.5f, 0.5f}, {0, 0}, {100, 100});
  eng::Object& main = canvas("Main", 0);
  panel(main, "Background");
  EXPECT_EQ(tapped({640, 360}), "Popup/Close");
  // Outside Close, which spans 590 to 690 across, the popup has nothing to hit, and the background
  // below it has no button.
  EXPECT_EQ(tapped({10, 10}), "-");
  popup.setActive(false);
  EXPECT_EQ(tapped({640, 360}), "-");
}

}  // namespace
