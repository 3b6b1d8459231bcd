#include "engine/ui_pointer.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "engine/ui_layout.h"
#include "probe.h"

namespace {

// Two buttons side by side, each pinging its own probe, and a panel that can cover them.
struct UiPointerTest : ::testing::Test {
  std::vector<std::string> events;  // outlives the engine, whose probes note their ends
  eng::Engine engine;
  eng::UiPointer pointer;
  eng::Object* panel = nullptr;
  const eng::Vec2 window{1280, 720};
  const eng::Vec2 onLeft{540, 360}, onRight{740, 360}, between{640, 600};

  UiPointerTest() {
    eng::Object& canvas = engine.createObject("Canvas");
    canvas.add<eng::Canvas>();
    for (auto [name, x] : {std::pair{"Left", -100.0f}, std::pair{"Right", 100.0f}}) {
      eng::Object& object = engine.createObject(name, &canvas);
      object.add<eng::RectTransform>().pin({0.5f, 0.5f}, {x, 0}, {150, 64});
      object.add<eng::Image>();
      object.add<test::Probe>(&events, name);
      object.add<eng::Button>().bind(object, "Probe", "_Ping");
    }
    panel = &engine.createObject("Modal", &canvas);
    panel->add<eng::RectTransform>().stretch();
    panel->add<eng::Image>().color = {0, 0, 0, 0.6f};
    panel->setActive(false);
    events.clear();  // only the taps from here on
  }

  void tap(eng::Vec2 down, eng::Vec2 up) {
    pointer.update(engine, window, down, true);
    pointer.update(engine, window, up, false);
  }
};

TEST_F(UiPointerTest, APressAndReleaseOnTheSameButtonTapsIt) {
  pointer.update(engine, window, onLeft, false);
  EXPECT_EQ(pointer.hovered()->object().name(), "Left");
  pointer.update(engine, window, onLeft, true);
  EXPECT_EQ(pointer.pressed()->object().name(), "Left");
  EXPECT_TRUE(events.empty());  // nothing until the release
  pointer.update(engine, window, onLeft, false);
  EXPECT_EQ(events, (std::vector<std::string>{"Left:ping"}));
  EXPECT_EQ(pointer.pressed(), nullptr);
}

TEST_F(UiPointerTest, AReleaseElsewhereOrAHeldPointerTapsNothing) {
  tap(onLeft, onRight);
  tap(onLeft, between);
  tap(between, onLeft);
  // Held over several frames and dragged back onto the button: the release there taps it.
  pointer.update(engine, window, onRight, true);
  pointer.update(engine, window, between, true);
  pointer.update(engine, window, onRight, true);
  EXPECT_TRUE(events.empty());
  pointer.update(engine, window, onRight, false);
  EXPECT_EQ(events, (std::vector<std::string>{"Right:ping"}));
}

// Each finger is its own pointer: a thumb resting on one button does not stop another finger's
// tap on the other, and a finger that slides off, or drags, before lifting taps nothing.
TEST_F(UiPointerTest, EachFingerTapsTheButtonItCameDownAndLiftedOn) {
  eng::RawInput in;
  auto frame = [&](auto events) {
    in.beginFrame();
    events();
    pointer.touch(engine, window, in.fingers());
  };
  frame([&] { in.touchDown(1, onLeft.x, onLeft.y); });
  EXPECT_EQ(pointer.pressed()->object().name(), "Left");
  EXPECT_EQ(pointer.hovered(), nullptr);
  frame([&] {
    in.touchDown(2, onRight.x, onRight.y);
    in.touchUp(2, onRight.x, onRight.y);
  });
  EXPECT_EQ(events, (std::vector<std::string>{"Right:ping"}));
  frame([&] { in.touchMove(1, between.x, between.y); });
  frame([&] { in.touchUp(1, between.x, between.y); });
  EXPECT_EQ(events, (std::vector<std::string>{"Right:ping"}));
  EXPECT_EQ(pointer.pressed(), nullptr);
  // A finger that slid 60 pixels along the button before lifting was dragging: no tap.
  frame([&] { in.touchDown(5, onLeft.x - 30, onLeft.y); });
  frame([&] { in.touchUp(5, onLeft.x + 30, onLeft.y); });
  EXPECT_EQ(events.size(), 1u);
  // Scaled: drawn pixels twice the window's.
  frame([&] {
    in.touchDown(3, onLeft.x / 2, onLeft.y / 2);
    in.touchUp(3, onLeft.x / 2, onLeft.y / 2);
  });
  EXPECT_EQ(events.size(), 1u);  // half-way points miss at scale 1
  in.beginFrame();
  in.touchDown(4, onLeft.x / 2, onLeft.y / 2);
  in.touchUp(4, onLeft.x / 2, onLeft.y / 2);
  pointer.touch(engine, window, in.fingers(), 2);
  EXPECT_EQ(events.back(), "Left:ping");
}

TEST_F(UiPointerTest, AModalPanelOnTopBlocksTheButtonsUnderIt) {
  panel->setActive(true);
  tap(onLeft, onLeft);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(pointer.hovered(), nullptr);
  panel->setActive(false);
  tap(onLeft, onLeft);
  EXPECT_EQ(events, (std::vector<std::string>{"Left:ping"}));
}

TEST_F(UiPointerTest, ALargerInterfaceScaleGrowsButtonsAndTapsFollowWhatIsDrawn) {
  eng::Object& left = *engine.find("Left");
  const eng::Rect authored = *eng::layoutRect(left, window);
  engine.setInterfaceScale(1.5f);
  const eng::Rect grown = *eng::layoutRect(left, window);
  EXPECT_FLOAT_EQ(grown.width, authored.width * 1.5f);
  EXPECT_FLOAT_EQ(grown.height, authored.height * 1.5f);
  // Drawn where the layout puts it, and a tap at its new centre presses it.
  bool drawn = false;
  for (const eng::UiElement& e : eng::layoutUi(engine, window))
    if (e.object == &left) {
      drawn = true;
      EXPECT_FLOAT_EQ(e.rect.x, grown.x);
      EXPECT_FLOAT_EQ(e.rect.width, grown.width);
      EXPECT_FLOAT_EQ(e.scale, 1.5f);
    }
  EXPECT_TRUE(drawn);
  const eng::Vec2 centre{grown.x + grown.width / 2, grown.y + grown.height / 2};
  tap(centre, centre);
  // Inside the grown button only: at the authored scale this point is beside it.
  const eng::Vec2 grownOnly{grown.x + 4, centre.y};
  ASSERT_FALSE(authored.contains(grownOnly));
  tap(grownOnly, grownOnly);
  EXPECT_EQ(events, (std::vector<std::string>{"Left:ping", "Left:ping"}));
}

}  // namespace
