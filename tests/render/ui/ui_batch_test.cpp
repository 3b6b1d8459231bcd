#include "render/ui/ui_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/rect_transform.h"
#include "engine/render.h"
#include "render/text/font_set.h"

namespace render::ui {
namespace {

struct Art {
  std::unique_ptr<text::FontSet> fonts = text::FontSet::system();
  text::GlyphAtlas glyphs{*fonts, 1024};
  icons::IconAtlas icons{icons::interfaceIcons()};
};

Art& art() {
  static Art shared;
  return shared;
}

struct Extent {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  float width() const { return right - left; }
  float height() const { return bottom - top; }
};

struct UiBatchTest : ::testing::Test {
  eng::Engine engine;
  UiBatcher batcher{*art().fonts, art().glyphs, art().icons};
  eng::Object* canvas = nullptr;

  UiBatchTest() {
    canvas = &engine.createObject("Canvas");
    canvas->add<eng::Canvas>();
  }

  eng::Object& element(const char* name, eng::Vec2 at, eng::Vec2 size,
                       eng::Object* parent = nullptr) {
    eng::Object& o = engine.createObject(name, parent ? parent : canvas);
    o.add<eng::RectTransform>().pin({0.5f, 0.5f}, at, size);
    return o;
  }

  // Where the triangles of one shade fall.
  Extent extentOf(const UiBatch& batch, Shade shade) {
    Extent e;
    for (const UiVertex& v : batch.vertices) {
      if (static_cast<Shade>(static_cast<int>(v.shade)) != shade) continue;
      e.left = std::min(e.left, v.x), e.right = std::max(e.right, v.x);
      e.top = std::min(e.top, v.y), e.bottom = std::max(e.bottom, v.y);
    }
    return e;
  }
};

TEST_F(UiBatchTest, AFilledBarLightsThePartItsFillSays) {
  eng::Object& bar = element("Bar", {0, 0}, {300, 24});
  eng::Image& image = bar.add<eng::Image>();
  image.sprite = "health_bar_fill";
  for (float fill : {1.0f, 0.6f, 0.25f}) {
    image.setFillAmount(fill);
    const Extent lit = extentOf(batcher.build(engine, {1280, 720}, 10), Shade::Plate);
    EXPECT_NEAR(lit.width(), 300 * fill, 0.01) << fill;
    EXPECT_NEAR(lit.left, 640 - 150, 0.01);  // from the left
  }
  image.fillMethod = eng::FillMethod::Vertical;
  image.setFillAmount(0.5f);
  const Extent half = extentOf(batcher.build(engine, {1280, 720}, 10), Shade::Plate);
  EXPECT_NEAR(half.height(), 12, 0.01);
  EXPECT_NEAR(half.bottom, 360 + 12, 0.01);  // from the bottom up

  image.setFillAmount(0);
  EXPECT_EQ(extentOf(batcher.build(engine, {1280, 720}, 10), Shade::Plate).width(), -2e9f);
}

TEST_F(UiBatchTest, ARadialFillSweepsFromItsOrigin) {
  eng::Object& dial = element("Dial", {0, 0}, {100, 100});
  eng::Image& image = dial.add<eng::Image>();
  image.sprite = "icon_energy";
  image.fillMethod = eng::FillMethod::Radial;
  image.fillOrigin = 2;  // from the top, clockwise
  image.setFillAmount(0.25f);
  const Extent quarter = extentOf(batcher.build(engine, {1280, 720}, 10), Shade::Icon);
  // The top right quarter of the square, the square's corner included.
  EXPECT_NEAR(quarter.left, 640, 0.5);
  EXPECT_NEAR(quarter.right, 690, 0.5);
  EXPECT_NEAR(quarter.top, 310, 0.5);
  EXPECT_NEAR(quarter.bottom, 360, 0.5);
}

TEST_F(UiBatchTest, ChildrenTurnWithTheirParent) {
  eng::Object& wheel = element("Wheel", {0, 0}, {200, 200});
  wheel.add<eng::Image>().sprite = "spin_wheel";
  eng::Object& mark = element("Mark", {0, -80}, {20, 20}, &wheel);
  mark.add<eng::Image>().color = {1, 0, 0, 1};
  // A quarter turn anticlockwise carries the mark from above the centre to its left.
  wheel.transform().setLocalEulerAngles({0, 0, 90});
  const Extent at = extentOf(batcher.build(engine, {1280, 720}, 10), Shade::Plate);
  EXPECT_NEAR((at.left + at.right) / 2, 640 - 80, 0.01);
  EXPECT_NEAR((at.top + at.bottom) / 2, 360, 0.01);
}

TEST_F(UiBatchTest, ButtonsShowHoverPressAndDisabledLooks) {
  eng::Object& object = element("Button", {0, 0}, {200, 64});
  object.add<eng::Image>();
  eng::Button& button = object.add<eng::Button>();
  auto plate = [&](const PointerLook& look) {
    const UiBatch& batch = batcher.build(engine, {1280, 720}, 10, look);
    for (const UiVertex& v : batch.vertices)
      if (static_cast<Shade>(static_cast<int>(v.shade)) == Shade::Plate) return v;
    return UiVertex{};
  };
  const UiVertex normal = plate({});
  const UiVertex hovered = plate({&button, nullptr});
  const UiVertex held = plate({&button, &button});
  EXPECT_GT(hovered.r, normal.r);
  EXPECT_LT(held.r, normal.r);
  EXPECT_NEAR(held.y - normal.y, 2, 0.01);  // sunk by 2 reference px
  button.interactable = false;
  EXPECT_NEAR(plate({}).a, normal.a * 0.4f, 1e-4);
}

// The backdrop hides what is under it from the first frame; what the panel holds fades in, and
// does so again each time the panel shows.
TEST_F(UiBatchTest, APanelsBackdropComesAtOnceAndWhatItHoldsFadesIn) {
  eng::Object& panel = engine.createObject("Panel", canvas);
  panel.add<eng::RectTransform>().stretch();
  panel.add<eng::Image>().color = {0, 0, 0, 0.6f};
  eng::Object& card = engine.createObject("Card", &panel);
  card.add<eng::RectTransform>().pin({0.5f, 0.5f}, {0, 0}, {200, 100});
  card.add<eng::Image>().color = {1, 1, 1, 0.8f};
  // The backdrop's alpha, and the card's: white, premultiplied, so its red is its alpha (the
  // black backdrop's red is 0); a card not yet drawn reads 0.
  const auto alphas = [&](double seconds) {
    const UiBatch& batch = batcher.build(engine, {1280, 720}, seconds);
    float card = 0;
    for (const UiVertex& v : batch.vertices) card = std::max(card, v.r);
    return std::pair{batch.vertices.empty() ? 0.0f : batch.vertices.front().a, card};
  };
  for (double shownAt : {5.0, 7.0}) {
    if (shownAt > 5) {  // hidden and shown again
      panel.setActive(false);
      batcher.build(engine, {1280, 720}, shownAt - 1);
      panel.setActive(true);
    }
    EXPECT_NEAR(alphas(shownAt).first, 0.6f, 1e-4);
    EXPECT_NEAR(alphas(shownAt).second, 0, 1e-4);
    EXPECT_NEAR(alphas(shownAt + kFadeSeconds / 2).second, 0.4f, 0.01);
    EXPECT_NEAR(alphas(shownAt + 0.5).second, 0.8f, 1e-4);
  }
}

TEST_F(UiBatchTest, TheScopeFrameIsBlackWhereTheSquareLeavesTheWideScreen) {
  eng::Object& scope = engine.createObject("Scope", canvas);
  scope.add<eng::RectTransform>().stretch();
  scope.add<eng::Image>().sprite = "scope_frame";
  icons::IconAtlas scopes(icons::scopeOverlays());
  UiBatcher withScopes(*art().fonts, art().glyphs, scopes);
  withScopes.build(engine, {1280, 720}, 0);
  const UiBatch& batch = withScopes.build(engine, {1280, 720}, 1);
  const Extent bars = extentOf(batch, Shade::Plate);
  const Extent lens = extentOf(batch, Shade::Icon);
  EXPECT_NEAR(bars.left, 0, 0.01);
  EXPECT_NEAR(bars.right, 1280, 0.01);
  EXPECT_NEAR(lens.width(), 720, 0.01);
  EXPECT_NEAR(lens.left, 280, 0.01);
}

TEST_F(UiBatchTest, ALabelDrawsItsGlyphsInsideItsBoxWithAShadow) {
  eng::Object& label = element("Label", {0, 0}, {300, 50});
  eng::Text& text = label.add<eng::Text>();
  text.text = "击败敌人";
  text.fontSize = 28;
  const UiBatch& batch = batcher.build(engine, {1920, 1080}, 1);
  const Extent glyphs = extentOf(batch, Shade::Glyph);
  EXPECT_GT(glyphs.width(), 4 * 42 * 0.8f);  // four ideographs at 42 px
  EXPECT_GE(glyphs.left, 960 - 225);
  EXPECT_LE(glyphs.right, 960 + 225);
  EXPECT_EQ(std::count_if(batch.vertices.begin(), batch.vertices.end(),
                          [](const UiVertex& v) { return v.shade == 3; }),
            2 * 4 * 6);  // shadow and face, four glyphs, two triangles each
}

// Confetti under a canvas is drawn in the canvas's reference units: a particle thrown 100 units
// up and 50 right of its object lands that far from the object's centre on screen, scaled with
// the window (y down on screen), one small card a particle.
TEST_F(UiBatchTest, ParticlesUnderACanvasAreDrawnInItsUnitsFromTheirObject) {
  eng::Object& confetti = element("Confetti", {0, -200}, {0, 0});
  auto& effect = confetti.add<eng::ParticleEffect>();
  effect.useGameTime = false;
  effect.burst = 1;
  effect.speed = 0;
  effect.lifetime = 10;
  effect.gravity = {50, 100, 0};  // one second of it: 25 right, 50 up
  effect.startSize = effect.endSize = 20;
  effect.simulate(1, false);
  ASSERT_EQ(effect.particles().size(), 1u);
  for (float height : {720.0f, 360.0f}) {
    const float scale = height / 720;
    const Extent card =
        extentOf(batcher.build(engine, {height * 16 / 9, height}, 10), Shade::Plate);
    const eng::Vec3 moved = effect.particles()[0].position;
    EXPECT_NEAR((card.left + card.right) / 2, height * 8 / 9 + moved.x * scale, 0.5f) << height;
    EXPECT_NEAR((card.top + card.bottom) / 2, height / 2 + (-200 - moved.y) * scale, 0.5f);
    EXPECT_GT(moved.y, 40);
    // A card of the particle's size (20 by 12), turned: its extent within the diagonal.
    EXPECT_LE(card.width(), 23.4f * scale);
    EXPECT_GT(card.width(), 5 * scale);
  }
}

}  // namespace
}  // namespace render::ui
