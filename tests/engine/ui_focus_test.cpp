#include "engine/ui_focus.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "probe.h"

namespace {

// A grid of four buttons (two rows of two) pinging their probes, and a modal panel with an OK
// and a back button that can cover them.
struct UiFocusTest : ::testing::Test {
  std::vector<std::string> events;  // outlives the engine, whose probes note their ends
  eng::Engine engine;
  eng::UiFocus focus;
  eng::Object* canvas = nullptr;
  eng::Object* modal = nullptr;
  const eng::Vec2 window{1280, 720};

  eng::Button& addButton(eng::Object& parent, const char* name, eng::Vec2 at) {
    eng::Object& object = engine.createObject(name, &parent);
    object.add<eng::RectTransform>().pin({0.5f, 0.5f}, at, {160, 64});
    object.add<eng::Image>();
    object.add<test::Probe>(&events, name);
    return object.add<eng::Button>().bind(object, "Probe", "_Ping");
  }

  UiFocusTest() {
    canvas = &engine.createObject("Canvas");
    canvas->add<eng::Canvas>();
    addButton(*canvas, "TopLeft", {-100, -50});
    addButton(*canvas, "TopRight", {100, -50});
    addButton(*canvas, "BottomLeft", {-100, 50});
    addButton(*canvas, "BottomRight", {100, 50});
    modal = &engine.createObject("Modal", canvas);
    modal->add<eng::RectTransform>().stretch();
    modal->add<eng::Image>().color = {0, 0, 0, 0.6f};
    addButton(*modal, "Back", {-500, -300}).back = true;
    addButton(*modal, "Ok", {0, 200});
    modal->setActive(false);
    events.clear();
  }

  std::string focused() {
    eng::Button* button = focus.focused(engine, window);
    return button ? button->object().name() : "-";
  }
  std::string moved(eng::UiMove way) {
    focus.move(engine, window, way);
    return focused();
  }
};

TEST_F(UiFocusTest, MovesToTheNeighbourOnScreenAndStopsAtTheEdge) {
  EXPECT_EQ(focused(), "TopLeft");  // the first in reading order
  struct Step {
    eng::UiMove way;
    const char* lands;
  };
  const Step steps[] = {{eng::UiMove::Right, "TopRight"},       {eng::UiMove::Right, "TopRight"},
                        {eng::UiMove::Down, "BottomRight"},     {eng::UiMove::Left, "BottomLeft"},
                        {eng::UiMove::Up, "TopLeft"},           {eng::UiMove::Up, "TopLeft"},
                        {eng::UiMove::Previous, "BottomRight"}, {eng::UiMove::Next, "TopLeft"},
                        {eng::UiMove::Next, "TopRight"},        {eng::UiMove::Next, "BottomLeft"}};
  for (const Step& step : steps) EXPECT_EQ(moved(step.way), step.lands);
}

TEST_F(UiFocusTest, AButtonInTheWayIsPreferredToANearerOneBesideIt) {
  // A wide button straight below the left column's gap, and one close by but off to the side.
  canvas->child("BottomLeft")->get<eng::RectTransform>()->position = {-100, 250};
  canvas->child("BottomRight")->get<eng::RectTransform>()->position = {300, 20};
  EXPECT_EQ(focused(), "TopLeft");
  EXPECT_EQ(moved(eng::UiMove::Down), "BottomLeft");
}

TEST_F(UiFocusTest, AModalPanelTakesTheFocusAndNothingUnderItCanHoldIt) {
  moved(eng::UiMove::Right);
  ASSERT_EQ(focused(), "TopRight");
  modal->setActive(true);
  events.clear();  // its probes' enable notes
  // Its first useful button, not its way back, though that reads first.
  EXPECT_EQ(focused(), "Ok");
  for (eng::UiMove way : {eng::UiMove::Up, eng::UiMove::Down, eng::UiMove::Left, eng::UiMove::Right,
                          eng::UiMove::Next, eng::UiMove::Next}) {
    focus.move(engine, window, way);
    EXPECT_NE(focus.current()->object().parent(), canvas) << "focus went behind the panel";
  }
  EXPECT_TRUE(focus.press(engine, window));
  EXPECT_TRUE(focus.back(engine, window));
  EXPECT_EQ(events, (std::vector<std::string>{"Ok:ping", "Back:ping"}));

  // Gone again: the buttons under it take the focus back, from the first.
  modal->setActive(false);
  EXPECT_EQ(focused(), "TopLeft");
  EXPECT_FALSE(focus.back(engine, window));  // no way back among them
}

TEST_F(UiFocusTest, ACoveredOrHiddenButtonLosesTheFocus) {
  // A card that takes taps over the top-left button only.
  eng::Object& card = engine.createObject("Card", canvas);
  card.add<eng::RectTransform>().pin({0.5f, 0.5f}, {-100, -50}, {200, 100});
  card.add<eng::Image>();
  EXPECT_EQ(focused(), "TopRight");
  // Left finds the nearest it may hold: the covered one beside it is passed over.
  EXPECT_EQ(moved(eng::UiMove::Left), "BottomLeft");
  EXPECT_EQ(moved(eng::UiMove::Right), "BottomRight");
  canvas->child("BottomRight")->setActive(false);
  EXPECT_EQ(focused(), "TopRight");
  canvas->child("TopRight")->setActive(false);
  EXPECT_EQ(focused(), "BottomLeft");
  canvas->child("BottomLeft")->get<eng::Button>()->interactable = false;
  canvas->child("BottomRight")->setActive(true);
  canvas->child("BottomRight")->get<eng::Button>()->navigable = false;
  EXPECT_EQ(focused(), "-");
  EXPECT_FALSE(focus.press(engine, window));
}

TEST_F(UiFocusTest, KeysItActsOnAreTakenFromTheGameAndOthersAreLeft) {
  eng::RawInput& input = engine.input();
  input.beginFrame();
  input.setKey(eng::Key::Down, true);
  input.setKey(eng::Key::W, true);
  focus.update(engine, window, input, 0);
  EXPECT_EQ(focused(), "BottomLeft");
  EXPECT_FALSE(input.pressed(eng::Key::Down));
  EXPECT_FALSE(input.held(eng::Key::Down));
  EXPECT_TRUE(input.pressed(eng::Key::W));

  input.beginFrame();
  input.setKey(eng::Key::Down, false);
  input.setKey(eng::Key::Enter, true);
  focus.update(engine, window, input, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"BottomLeft:ping"}));
  EXPECT_FALSE(input.pressed(eng::Key::Enter));

  // Escape with no way back on screen stays the game's (a mission's pause).
  input.beginFrame();
  input.setKey(eng::Key::Escape, true);
  focus.update(engine, window, input, 0);
  EXPECT_TRUE(input.pressed(eng::Key::Escape));

  // With nothing on screen to focus, the arrows and Enter are the game's too.
  for (const char* name : {"TopLeft", "TopRight", "BottomLeft", "BottomRight"})
    canvas->child(name)->setActive(false);
  input.beginFrame();
  input.setKey(eng::Key::Up, true);
  focus.update(engine, window, input, 0);
  EXPECT_TRUE(input.pressed(eng::Key::Up));
}

}  // namespace
