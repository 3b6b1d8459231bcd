// Real frames from the renderer on SDL's offscreen driver (Mesa's software renderer), checked at
// the pixels that matter: the sky against the fog, an enemy in front, the weapon over a wall,
// the environments told apart, Night Town lit, a soldier standing out 60 m away in fog, forest
// and night, the swamp's brown water and the harbour's blue, a container's ribs, the muzzle
// flash, the heart of a blast, a blast's burn fading out to its rim; the ten weapons in hand
// told apart, aiming down the sights, the scoped rifle kept out of its own scope, a blast's
// fireball half a second in; and the interface over them: Chinese labels, full-window panels
// and the scope on every window shape, the health bar, a modal offer; the player's shadow
// setting; a level's shaders all built on its first frame, every shader compiled for the
// desktop and for phones, and the world drawn on the phones' OpenGL ES.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

#include "app/desktop/desktop_game.h"
#include "app/desktop/scene_view.h"
#include "app/driver/driver.h"
#include "engine/ui_layout.h"
#include "game/kit/effects.h"
#include "game/kit/enemy.h"
#include "game/kit/layers.h"
#include "game/kit/player.h"
#include "game/kit/player_weapons.h"
#include "game/kit/queries.h"
#include "game/options/running_settings.h"
#include "render/shader_variants.h"

namespace {

constexpr int kWidth = 320, kHeight = 180;

struct Rgb {
  float r = 0, g = 0, b = 0;
  float distance(Rgb o) const {
    return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b));
  }
  float brightness() const { return (r + g + b) / 3; }
  float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
};

class OffscreenFrames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { open(false); }
  // The frames on desktop OpenGL, or (gles) on OpenGL ES 3.0 as phones have it.
  static void open(bool gles, int width = kWidth, int height = kHeight) {
    std::string error;
    offscreen_ = app::desktop::openOffscreen(width, height, error, gles).release();
    if (!offscreen_) GTEST_SKIP() << "no offscreen OpenGL: " << error;
  }
  static void TearDownTestSuite() {
    delete offscreen_;
    offscreen_ = nullptr;
  }
  void SetUp() override {
    if (!offscreen_) GTEST_SKIP();
    app::driver::DriverSetup setup;
    setup.windowSize = {float(kWidth), float(kHeight)};
    driver_ = std::make_unique<app::driver::Driver>(setup, out_, err_);
    driver_->attachRenderer(*offscreen_->view, {});
  }

  // Runs the script's lines on the driver.
  void play(const std::string& script) {
    std::istringstream in(script);
    ASSERT_EQ(driver_->run(in, "test"), app::driver::kRunPassed) << err_.str();
  }
  // A mission level with a loadout, its enemies holding still.
  void mission(int level) {
    play("set int SELECTEDLEVELINDEX " + std::to_string(level) +
         "\nset int PRIMARYWEAPON 2\nset int SECONDARYWEAPON 9\nload Game\nframes 3\nkit ai off\n");
  }
  // Draws the frame at width x height (within the offscreen window), laid out for that size.
  void draw(int width = kWidth, int height = kHeight) {
    offscreen_->view->draw(driver_->engine(), {width, height, 1});
    pixels_ = render::SceneRenderer::readPixels(width, height);
    drawnWidth_ = width;
  }
  Rgb at(int x, int y) const {
    const size_t i = (size_t(y) * size_t(drawnWidth_) + size_t(x)) * 4;
    return {float(pixels_[i]), float(pixels_[i + 1]), float(pixels_[i + 2])};
  }
  Rgb average(int x0 = 0, int y0 = 0, int x1 = kWidth, int y1 = kHeight) const {
    Rgb sum;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        Rgb p = at(x, y);
        sum.r += p.r, sum.g += p.g, sum.b += p.b;
      }
    const float n = float((x1 - x0) * (y1 - y0));
    return {sum.r / n, sum.g / n, sum.b / n};
  }
  // The brightest pixel on the edges of the frame last drawn.
  float brightestEdge(int width, int height) const {
    float most = 0;
    for (int x = 0; x < width; ++x)
      most = std::max({most, at(x, 0).brightness(), at(x, height - 1).brightness()});
    for (int y = 0; y < height; ++y)
      most = std::max({most, at(0, y).brightness(), at(width - 1, y).brightness()});
    return most;
  }
  // The laid-out rectangle of the object at path, in pixels of the window it was drawn for.
  eng::Rect rectOf(const std::string& path, float width = kWidth, float height = kHeight) {
    const eng::Object* object = driver_->engine().findByPath(path);
    EXPECT_NE(object, nullptr) << path;
    if (!object) return {};
    return eng::layoutRect(*object, {width, height}).value_or(eng::Rect{});
  }
  // Night Town's average brightness just before a shot and in the frame the shot is fired in.
  std::pair<float, float> aShotAtNight() {
    mission(2);
    play("frames 10\n");
    draw();
    const float before = average().brightness();
    play("kit fire\nframes 1\n");
    draw();
    return {before, average().brightness()};
  }
  // The desert's level with weapon number n in hand, drawn and up.
  void holding(int n) {
    const int primary = n <= 5 ? n : 1, secondary = n >= 6 ? n : 6;
    play("set int SELECTEDLEVELINDEX 7\nset int PRIMARYWEAPON " + std::to_string(primary) +
         "\nset int SECONDARYWEAPON " + std::to_string(secondary) +
         "\nload Game\nframes 3\nkit ai off\nkit weapon " + std::to_string(n) + "\nframes 30\n");
  }
  std::vector<Rgb> pixelsIn(int x0, int y0, int x1, int y1) const {
    std::vector<Rgb> out;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) out.push_back(at(x, y));
    return out;
  }
  static float meanDifference(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
    float sum = 0;
    for (size_t i = 0; i < a.size(); ++i) sum += a[i].distance(b[i]);
    return sum / float(a.size());
  }
  kit::Player& player() { return *driver_->engine().findComponent<kit::Player>(); }
  eng::Object& eye() { return *driver_->engine().findWithTag("MainCamera"); }

  static app::desktop::OffscreenRenderer* offscreen_;
  std::ostringstream out_, err_;
  std::unique_ptr<app::driver::Driver> driver_;
  std::vector<uint8_t> pixels_;
  int drawnWidth_ = kWidth;
};

// The window shapes the interface holds at, all within the offscreen window: 16:9, 4:3, 21:9.
struct WindowShape {
  int width, height;
};
constexpr WindowShape kShapes[] = {{320, 180}, {240, 180}, {320, 137}};

app::desktop::OffscreenRenderer* OffscreenFrames::offscreen_ = nullptr;

// Level 7 is clear, level 3 lies in thick white fog: looking level, the clear sky overhead is
// blue, and the foggy horizon is the fog's pale grey.
TEST_F(OffscreenFrames, TheClearSkyIsBlueWhereTheFogSwallowsTheHorizon) {
  mission(7);
  eye().transform().setLocalEulerAngles({-30, 0, 0});  // looking up a little
  draw();
  const Rgb clearSky = average(kWidth / 2 - 10, 2, kWidth / 2 + 10, 12);
  mission(3);
  eye().transform().setLocalEulerAngles({0, 0, 0});
  draw();
  const Rgb foggyHorizon =
      average(kWidth / 2 - 10, kHeight / 2 - 25, kWidth / 2 + 10, kHeight / 2 - 15);
  EXPECT_GT(clearSky.b, clearSky.r + 30) << clearSky.r << " " << clearSky.g << " " << clearSky.b;
  EXPECT_GT(foggyHorizon.brightness(), 170);
  EXPECT_LT(std::fabs(foggyHorizon.r - foggyHorizon.b), 25);
  EXPECT_GT(clearSky.distance(foggyHorizon), 60);
}

// An enemy put two metres in front of the player fills the middle of the screen with itself.
TEST_F(OffscreenFrames, AnEnemyInFrontCoversTheScreenCentre) {
  mission(7);
  draw();
  const Rgb before = average(kWidth / 2 - 2, kHeight / 2 - 2, kWidth / 2 + 2, kHeight / 2 + 2);
  eng::Transform& view = eye().transform();
  eng::Object& enemy = driver_->engine().findComponent<kit::Enemy>()->object();
  eng::Vec3 ahead =
      view.position() + eng::Vec3{view.forward().x, 0, view.forward().z}.normalized() * 2.5f;
  enemy.transform().setPosition({ahead.x, view.position().y - 0.55f, ahead.z});
  play("frames 1\n");
  draw();
  const Rgb centre = average(kWidth / 2 - 2, kHeight / 2 - 2, kWidth / 2 + 2, kHeight / 2 + 2);
  EXPECT_GT(centre.distance(before), 40);
  // Fatigues are dark and greyish green, not sand or sky.
  EXPECT_LT(centre.brightness(), 110);
}

// A figure wholly under the ground the player looks down across is left out of the draw: the
// same enemy five metres ahead is drawn stood on the ground and not when buried below it.
TEST_F(OffscreenFrames, AFigureWhollyBehindTheLevelsBoxesIsLeftOutOfTheDraw) {
  mission(7);
  eng::Transform& view = eye().transform();
  view.setLocalEulerAngles({30, 0, 0});  // looking down a little
  eng::Object& enemy = driver_->engine().findComponent<kit::Enemy>()->object();
  const eng::Vec3 ahead =
      view.position() + eng::Vec3{view.forward().x, 0, view.forward().z}.normalized() * 5.0f;
  auto trianglesWithTheEnemyAt = [&](float y) {
    enemy.transform().setPosition({ahead.x, y, ahead.z});
    play("frames 1\n");
    draw();
    return offscreen_->view->renderer().lastFrame().triangles;
  };
  const int stood = trianglesWithTheEnemyAt(view.position().y - 0.55f);
  const int buried = trianglesWithTheEnemyAt(view.position().y - 6.0f);
  EXPECT_LT(buried, stood);
}

// A white wall closer than the gun's length: the weapon camera still draws the gun over it.
TEST_F(OffscreenFrames, TheWeaponInHandIsDrawnOverACloserWall) {
  mission(7);
  eng::Transform& view = eye().transform();
  eng::Object& wall = driver_->engine().createObject("CloseWall");
  wall.transform().setPosition(view.position() + view.forward() * 0.25f);
  wall.transform().setEulerAngles(view.eulerAngles());
  auto& look = wall.add<eng::MeshRenderer>();
  look.size = {3, 3, 0.05f};
  look.color = {1, 1, 1, 1};
  play("frames 30\n");  // the gun comes up once drawn
  const eng::ObjectRef held(player().sibling<kit::PlayerWeapons>()->inHand()->object());
  draw();
  const Rgb withGun = average(kWidth / 2, kHeight / 2, kWidth, kHeight);
  held->setActive(false);
  draw();
  const Rgb wallOnly = average(kWidth / 2, kHeight / 2, kWidth, kHeight);
  EXPECT_GT(wallOnly.brightness(), 150);                        // the wall is in the way
  EXPECT_GT(wallOnly.brightness() - withGun.brightness(), 15);  // and the dark gun covers it
}

// From one screenshot each: every environment's average colour differs from every other's.
TEST_F(OffscreenFrames, EachEnvironmentHasItsOwnColour) {
  // Levels 2 to 7 and 9 play the seven environments (level 1 opens on its intro).
  const std::array<int, 7> levels = {2, 3, 4, 5, 6, 7, 9};
  std::array<Rgb, 7> averages;
  for (size_t i = 0; i < levels.size(); ++i) {
    mission(levels[i]);
    draw();
    averages[i] = average();
  }
  for (size_t a = 0; a < averages.size(); ++a)
    for (size_t b = a + 1; b < averages.size(); ++b)
      EXPECT_GT(averages[a].distance(averages[b]), 6)
          << "levels " << levels[a] << " and " << levels[b];
}

// At night a shot's flash lights up its frame.
TEST_F(OffscreenFrames, AShotsMuzzleFlashBrightensTheFrameItFiresIn) {
  const auto [before, firing] = aShotAtNight();
  play("frames 30\n");
  draw();
  const float after = average().brightness();
  EXPECT_GT(firing, before + 2) << before << " " << firing;
  EXPECT_LT(after, firing - 2) << after << " " << firing;
}

// A blast's first frame is a bright flash at its heart, not smoke gathered into a dark ball
// over it: a blast in mid-air 10 m down the view, and a grid of small patches round the screen's
// centre (the crosshair's lines left out) before it and in its first frame.
TEST_F(OffscreenFrames, AnExplosionsFirstFrameIsBrightAtItsHeart) {
  mission(7);
  play("frames 10\n");
  constexpr std::array kOffsets = {-9, -4, 4, 9};
  auto heart = [&] {
    std::vector<float> b;
    for (int dy : kOffsets)
      for (int dx : kOffsets) {
        const int x = kWidth / 2 + dx, y = kHeight / 2 + dy;
        b.push_back(average(x - 1, y - 1, x + 2, y + 2).brightness());
      }
    return b;
  };
  draw();
  const std::vector<float> before = heart();
  const eng::Transform& view = eye().transform();
  kit::effects::explosion(driver_->engine(), view.position() + view.forward() * 10);
  play("frames 1\n");
  draw();
  const std::vector<float> flash = heart();
  for (size_t i = 0; i < flash.size(); ++i)
    EXPECT_GT(flash[i], before[i] + 60) << "patch " << i << ": " << before[i] << " to " << flash[i];
}

// Water takes its colour from its level: Swamp Village's pools are murky brown, Harbour Docks'
// berth is steel blue. Straight down at each from 3 m above its surface, a patch of it left of
// the crosshair and clear of the gun.
TEST_F(OffscreenFrames, TheSwampsPoolsAreBrownAndTheHarboursWaterIsBlue) {
  const struct {
    int level;
    float x, z;  // in the open water
    bool brown;
  } kCases[] = {{5, 25.5f, 28, true}, {6, 0, 71.5f, false}};
  for (const auto& c : kCases) {
    mission(c.level);
    const eng::MeshRenderer* water = nullptr;
    for (eng::Component* m : driver_->engine().componentsOfType(eng::MeshRenderer::kTypeName))
      if (m->object().name() == "Water") water = static_cast<eng::MeshRenderer*>(m);
    ASSERT_NE(water, nullptr) << c.level;
    // Every stretch of a level's open water lies at one height.
    const float surface = water->object().transform().position().y;
    eng::Transform& view = eye().transform();
    view.setPosition({c.x, surface + 3, c.z});
    view.setLocalEulerAngles({90, 0, 0});
    draw();
    const Rgb pool = average(kWidth / 2 - 40, kHeight / 2 - 10, kWidth / 2 - 20, kHeight / 2 + 10);
    if (c.brown) {
      EXPECT_GT(pool.r, pool.b + 8) << pool.r << " " << pool.g << " " << pool.b;
      EXPECT_GE(pool.r, pool.g) << pool.r << " " << pool.g << " " << pool.b;
    } else {
      EXPECT_GT(pool.b, pool.r + 10) << pool.r << " " << pool.g << " " << pool.b;
    }
  }
}

// A grenade's burn on the desert's sand, once the smoke has cleared, seen from straight above:
// darkest at its heart, less dark half-way out, all but gone by its rim and untouched beyond it,
// not a dark disc with a hard edge. Patches out along a line left of the crosshair, each against
// the same patch of sand with the burn taken away.
TEST_F(OffscreenFrames, AGrenadesBurnFadesOutTowardsItsRim) {
  mission(7);
  eng::Transform& view = eye().transform();
  eng::Vec3 ahead = view.forward();
  ahead.y = 0;
  kit::effects::explosion(driver_->engine(),
                          player().object().transform().position() + ahead.normalized() * 5);
  play("frames 260\n");
  eng::Object* burn = driver_->engine().find("Scorch");
  ASSERT_NE(burn, nullptr);
  // 4 m above the burn: its 1.6 m radius in pixels.
  const eng::Vec3 centre = burn->transform().position();
  const float fov = eye().get<eng::Camera>()->fieldOfView;
  const float radius = 1.6f / (4 * std::tan(fov * 3.14159f / 360)) * (kHeight / 2.f);
  constexpr std::array kOut = {0.1f, 0.5f, 0.9f, 1.2f};  // of the radius
  const auto patches = [&] {
    view.setPosition(centre + eng::Vec3{0, 4, 0});
    view.setLocalEulerAngles({90, 0, 0});
    draw();
    std::vector<float> b;
    for (float out : kOut) {
      const int x = kWidth / 2 - int(out * radius), y = kHeight / 2 + 6;
      b.push_back(average(x - 1, y - 1, x + 2, y + 2).brightness());
    }
    return b;
  };
  const std::vector<float> burnt = patches();
  burn->setActive(false);
  const std::vector<float> sand = patches();
  std::vector<float> darker;
  for (size_t i = 0; i < kOut.size(); ++i) darker.push_back(sand[i] - burnt[i]);
  EXPECT_GT(darker[0], 0.6f * sand[0]) << "the heart: " << sand[0] << " to " << burnt[0];
  EXPECT_GT(darker[1], 0.15f * sand[1]) << "half-way: " << sand[1] << " to " << burnt[1];
  EXPECT_LT(darker[1], darker[0] - 20) << "half-way: " << sand[1] << " to " << burnt[1];
  EXPECT_LT(darker[2], 0.15f * darker[0]) << "the rim: " << sand[2] << " to " << burnt[2];
  EXPECT_LT(std::fabs(darker[3]), 3) << "beyond: " << sand[3] << " to " << burnt[3];
}

// Container Yard's containers are ribbed sheet: along a container's side, seen from 3 m, the
// brightness rises and falls rib after rib; the same box drawn as plain metal stays even.
TEST_F(OffscreenFrames, AContainersSideRisesAndFallsRibAfterRib) {
  mission(9);
  eng::MeshRenderer* side = nullptr;
  for (eng::Component* c : driver_->engine().componentsOfType(eng::MeshRenderer::kTypeName)) {
    const eng::Vec3 at = c->object().transform().position();
    if (c->object().name() == "Container" && std::fabs(at.x + 32) < 0.1f &&
        std::fabs(at.z + 20) < 0.1f)
      side = static_cast<eng::MeshRenderer*>(c);
  }
  ASSERT_NE(side, nullptr);
  eng::Transform& view = eye().transform();
  // Its south face, 3.3 m away, a row across it clear of the crosshair and the gun.
  auto swings = [&] {
    view.setPosition({-32, 1.3f, -24.5f});
    view.lookAt({-32, 1.3f, -20});
    draw();
    // Turns between rising and falling by more than a few levels.
    int turns = 0, heading = 0;
    float low = at(10, kHeight / 2 + 20).brightness(), high = low;
    for (int x = 10; x < kWidth / 2 + 40; ++x) {
      const float b = at(x, kHeight / 2 + 20).brightness();
      high = std::max(high, b), low = std::min(low, b);
      if (heading >= 0 && b < high - 4) turns += heading > 0, heading = -1, low = b;
      if (heading <= 0 && b > low + 4) turns += heading < 0, heading = 1, high = b;
    }
    return turns;
  };
  const int ribbed = swings();
  // Drawn on its own from now on, not from its batch merged at load.
  side->corrugated = false;
  side->isStatic = false;
  const int plain = swings();
  EXPECT_GE(ribbed, 12);
  EXPECT_LE(plain, 2);
}

// The weapon camera's fill light shows the gun at night (Night Town, level 2) and leaves it as the
// sun lights it by day (Desert Compound, level 7): the gun's corner of the frame, with the fill
// and without.
TEST_F(OffscreenFrames, TheGunsFillLightShowsItAtNightAndChangesNothingByDay) {
  for (const int level : {2, 7}) {
    SCOPED_TRACE("level " + std::to_string(level));
    mission(level);
    play("frames 30\n");  // the gun comes up once drawn
    eng::Camera& weaponCamera =
        *driver_->engine().findWithTag(std::string(kit::tags::kWeaponCam))->get<eng::Camera>();
    const eng::Color fill = weaponCamera.nightFill;
    draw();
    const float lit =
        average(kWidth * 2 / 3, kHeight * 3 / 4, kWidth * 3 / 4, kHeight).brightness();
    weaponCamera.nightFill = {0, 0, 0, 1};
    draw();
    const float unlit =
        average(kWidth * 2 / 3, kHeight * 3 / 4, kWidth * 3 / 4, kHeight).brightness();
    weaponCamera.nightFill = fill;
    if (level == 2)
      EXPECT_GT(lit, unlit + 15) << lit << " " << unlit;
    else
      EXPECT_NEAR(lit, unlit, 0.5f);
  }
}

// Night Town's sky holds a sparse scatter of stars, most of them faint, not a snowfall: looking
// up, a few pixels stand out from the sky around them, and fewer still shine bright.
TEST_F(OffscreenFrames, TheNightSkyHasAFewFaintStars) {
  mission(2);
  eye().transform().setLocalEulerAngles({-60, 0, 0});
  draw();
  // A patch of sky clear of the HUD, the gun and the tower block beside the start, and its
  // middling brightness.
  std::vector<float> sky;
  for (int y = 30; y < 110; ++y)
    for (int x = 10; x < 160; ++x) sky.push_back(at(x, y).brightness());
  std::vector<float> sorted = sky;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const float middle = sorted[sorted.size() / 2];
  auto shareAbove = [&](float margin) {
    const auto n =
        std::count_if(sky.begin(), sky.end(), [&](float b) { return b > middle + margin; });
    return float(n) / float(sky.size());
  };
  EXPECT_GT(shareAbove(20), 0.f);
  EXPECT_LT(shareAbove(20), 0.008f);
  EXPECT_LT(shareAbove(100), 0.003f);
}

// Night Town reads as a lit night, not a black wall: its first frame of play is on average at
// least a quarter as bright as the clear-sky day levels' (the forest, the harbour, the desert).
TEST_F(OffscreenFrames, NightTownsFirstFrameIsAQuarterAsBrightAsTheClearDays) {
  auto firstFrame = [&](int level) {
    mission(level);
    draw();
    return average().luminance();
  };
  const float night = firstFrame(2);
  const float days = (firstFrame(4) + firstFrame(6) + firstFrame(7)) / 3;
  EXPECT_GE(night, days / 4) << night << " against " << days;
}

// The briefing's main objective is written in Chinese: its glyphs draw inside the label's
// rectangle, and they are the characters themselves, not the missing-glyph boxes of a font
// without them (drawn here from a code point no font has, for comparison).
TEST_F(OffscreenFrames, AChineseLabelDrawsItsCharactersInsideItsRectangle) {
  play(
      "load MainMenu\nframes 1\ncall MainMenuManager._CollectFirstTimeRewardButton\n"
      "call MainMenuManager._PlayButton\ncall LevelSelectionManager._LevelButton 1\nframes 15\n");
  const std::string path = "Canvas/missionSelectionPanel/FirstObjectiveText";
  eng::Text& label = *driver_->engine().findByPath(path)->get<eng::Text>();
  ASSERT_EQ(label.text, "击败敌人");
  // Drawn large: at this window's quarter scale the authored size is a few pixels high.
  label.fontSize = 120;
  label.object().get<eng::RectTransform>()->size = {640, 160};
  const eng::Rect box = rectOf(path);
  auto drawn = [&](const std::string& text) {
    label.text = text;
    draw();
    return pixels_;
  };
  const std::vector<uint8_t> chinese = drawn("击败敌人");
  const std::vector<uint8_t> boxes = drawn("\u0378\u0378\u0378\u0378");
  const std::vector<uint8_t> empty = drawn("");

  // Ink: where a frame differs from the one without the label's text.
  auto ink = [&](const std::vector<uint8_t>& frame, int x, int y) {
    const size_t i = (size_t(y) * kWidth + size_t(x)) * 4;
    int diff = 0;
    for (size_t c = 0; c < 3; ++c) diff += std::abs(int(frame[i + c]) - int(empty[i + c]));
    return diff > 120;
  };
  int inside = 0, outside = 0, boxInk = 0, either = 0, apart = 0;
  const int margin = 6;
  for (int y = int(box.y) - margin; y < int(box.y + box.height) + margin; ++y)
    for (int x = int(box.x) - margin; x < int(box.x + box.width) + margin; ++x) {
      const bool a = ink(chinese, x, y), b = ink(boxes, x, y);
      const bool within = x >= int(box.x) && x < int(box.x + box.width) && y >= int(box.y) &&
                          y < int(box.y + box.height);
      (within ? inside : outside) += a;
      boxInk += b;
      either += a || b;
      apart += a != b;
    }
  EXPECT_GT(inside, 150);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(boxInk, 50);  // the fallback draws its boxes, so the comparison means something
  EXPECT_GT(float(apart) / float(either), 0.4f) << apart << " of " << either;
}

// The HUD's readouts over Snow Base's white fog: a dark rim round the white figures keeps them
// readable where a shadow alone leaves them white on white. Measured on the timer, drawn large.
TEST_F(OffscreenFrames, TheHudsTextStaysReadableOnWhiteFog) {
  mission(3);
  eye().transform().setLocalEulerAngles({0, 0, 0});
  const std::string path = "Canvas/uiCanvas/gamePlayPanel/TimeText";
  eng::Text& label = *driver_->engine().findByPath(path)->get<eng::Text>();
  ASSERT_TRUE(label.outline);
  label.fontSize = 120;
  label.object().get<eng::RectTransform>()->size = {640, 160};
  label.object().get<eng::RectTransform>()->position = {0, 300};
  const eng::Rect box = rectOf(path);
  // How many of the box's pixels are drawn white, and how many dark.
  auto count = [&](int& white, int& dark) {
    draw();
    white = dark = 0;
    for (int y = int(box.y); y < int(box.y + box.height); ++y)
      for (int x = std::max(0, int(box.x)); x < std::min(kWidth, int(box.x + box.width)); ++x) {
        const float b = at(x, y).brightness();
        white += b > 235;
        dark += b < 70;
      }
  };
  label.text = "";
  int fogWhite = 0, fogDark = 0;
  count(fogWhite, fogDark);
  EXPECT_EQ(fogDark, 0) << "the fog behind the timer is bright";
  label.text = "8:88";
  int white = 0, rimmed = 0;
  count(white, rimmed);
  label.outline = false;
  int shadowWhite = 0, shadowed = 0;
  count(shadowWhite, shadowed);
  EXPECT_GT(white, 100) << white << " " << fogWhite;
  EXPECT_GT(rimmed, 150) << rimmed << " " << shadowed;
  EXPECT_GT(rimmed, 2 * shadowed) << "a shadow alone leaves the figures on the fog";
}

// The intro's skip button takes the mouse: the pointer is free while the intro plays, and a click
// where SKIP is drawn ends the intro and hands the pointer to the player's aim.
TEST_F(OffscreenFrames, AClickOnTheIntrosSkipButtonSkipsIt) {
  play("set int SELECTEDLEVELINDEX 1\nload Game\nframes 20\nexpect input pointer == free\n");
  const eng::Rect skip = rectOf("CutScene/CutSceneCanvas/SkipButton");
  const int cx = int(skip.center().x), cy = int(skip.center().y);
  // The button's plate is drawn where the click lands: slate on the left of its caption.
  draw();
  const Rgb plate = at(int(skip.x + 4), cy);
  EXPECT_LT(plate.brightness(), 90);
  EXPECT_GT(plate.b, plate.r);
  play("mouse move " + std::to_string(cx) + " " + std::to_string(cy) +
       "\nmouse Left press\nframes 2\n"
       "expect shown GamePlayController.cutScene == false\nexpect input pointer == captured\n");
}

// The loading panel is stretched over the window: on every window shape it covers the bright
// desert to the last pixel of every edge.
TEST_F(OffscreenFrames, AStretchedPanelCoversTheWindowOnEveryShape) {
  mission(7);
  eng::Object& loading = *driver_->engine().findByPath("Canvas/loadingPanel");
  for (const WindowShape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    loading.setActive(false);
    draw(shape.width, shape.height);
    EXPECT_GT(brightestEdge(shape.width, shape.height), 100);
    loading.setActive(true);
    draw(shape.width, shape.height);
    play("frames 15\n");  // past its fade
    draw(shape.width, shape.height);
    EXPECT_LT(brightestEdge(shape.width, shape.height), 12);
  }
}

// Zoomed with the sniper rifle, the scope's black frame reaches every edge of the window on
// every window shape, while the desert shows through the lens in the middle.
TEST_F(OffscreenFrames, TheScopeOverlayCoversTheScreenWhenZoomed) {
  mission(7);
  play("kit weapon 9\nframes 30\nkit zoom on\nframes 5\n");
  for (const WindowShape& shape : kShapes) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    draw(shape.width, shape.height);
    EXPECT_LT(brightestEdge(shape.width, shape.height), 12);
    const int cx = shape.width / 2, cy = shape.height / 2, r = shape.height / 6;
    EXPECT_GT(average(cx - r, cy - r, cx + r, cy + r).brightness(), 80);
  }
  play("kit zoom off\nframes 5\n");
  draw();
  EXPECT_GT(brightestEdge(kWidth, kHeight), 100);
}

// The health bar's lit length follows the player's hit points as he is hurt.
TEST_F(OffscreenFrames, TheHealthBarsLitLengthFollowsTheHitPoints) {
  mission(7);
  const eng::Rect bar = rectOf("Canvas/uiCanvas/gamePlayPanel/HealthFillImage");
  auto litLength = [&] {
    draw();
    const int y = int(bar.y + bar.height / 2);
    int lit = 0;
    for (int x = int(bar.x) - 3; x < int(bar.x + bar.width) + 3; ++x) {
      const Rgb p = at(x, y);
      lit += p.g > 120 && p.g > p.r + 40;
    }
    return lit;
  };
  EXPECT_NEAR(litLength(), bar.width, 2);
  for (int damage : {25, 35, 30}) {
    play("kit hit-player " + std::to_string(damage) + "\nframes 1\n");
    const float hitPoints = player().hitPoints;
    EXPECT_NEAR(litLength(), bar.width * hitPoints / 100, 2) << hitPoints << " hit points";
  }
  EXPECT_NEAR(player().hitPoints, 10, 0.5f);
}

// Level 2's first briefing opens with the loan offer over it: the briefing shows dimmed beneath,
// and a tap on its start button presses nothing until the offer is closed.
TEST_F(OffscreenFrames, AButtonUnderAModalOfferIsDimmedAndTakesNoTap) {
  play(
      "load MainMenu\nframes 1\ncall MainMenuManager._CollectFirstTimeRewardButton\n"
      "set int LEVEL-2 1\ncall MainMenuManager._PlayButton\n"
      "call LevelSelectionManager._LevelButton 2\nframes 15\n"
      "expect shown MissionSelectionManager.assualtPromotionPanel == true\n");
  const eng::Rect start = rectOf("Canvas/missionSelectionPanel/StartButton");
  const std::string tap =
      "tap " + std::to_string(int(start.center().x)) + " " + std::to_string(int(start.center().y));
  // A patch of the button's plate clear of its caption.
  const int px = int(start.x + start.width * 0.1f), py = int(start.y + start.height * 0.25f);
  draw();
  const Rgb dimmed = average(px, py, px + 3, py + 3);
  play("expect " + tap + " == -\nframes 2\nexpect pref int ENERGY == 80\n");

  play("call MissionSelectionManager._CloseButton\nframes 15\n");
  draw();
  const Rgb open = average(px, py, px + 3, py + 3);
  EXPECT_GT(open.brightness(), dimmed.brightness() + 40);
  EXPECT_GT(open.r, open.b + 100);  // the signal orange of the main action
  play("expect " + tap +
       " == Canvas/missionSelectionPanel/StartButton\nframes 2\n"
       "expect pref int ENERGY == 75\n");
}

// The focus ring: orange just outside the focused button while the keyboard was used last, gone
// once the mouse moves. Read along the button's left side, where nothing else is orange.
TEST_F(OffscreenFrames, TheFocusRingShowsForTheKeyboardAndNotForTheMouse) {
  play(
      "launch\nwait 2\npress Canvas/firstTimePanel/CollectButton\nframes 20\n"
      "input key Down press\nframes 1\nexpect focus == Canvas/mainMenuPanel/WeaponShopButton\n");
  const std::optional<eng::Rect> rect =
      eng::layoutRect(*driver_->engine().findByPath("Canvas/mainMenuPanel/WeaponShopButton"),
                      {float(kWidth), float(kHeight)});
  ASSERT_TRUE(rect);
  // How orange the most orange pixel is in the three columns outside the button's left edge.
  auto ringOrange = [&] {
    float most = 0;
    const int y = int(rect->center().y);
    for (int x = int(rect->x) - 3; x < int(rect->x); ++x)
      most = std::max(most, at(x, y).r - at(x, y).b);
    return most;
  };
  draw();
  const float ringed = ringOrange();
  play("input mouse 1 0\nframes 1\n");
  draw();
  const float plain = ringOrange();
  EXPECT_GT(ringed, 80) << ringed;
  EXPECT_LT(plain, 30) << plain;
}

// A wide slab hung between the sun and the ground ahead: with the player's shadows on (low or
// high) the ground under its shadow is darker than with them off, from the next frame drawn; a
// slab that casts no shadow leaves it as lit as with shadows off.
TEST_F(OffscreenFrames, ThePlayersShadowSettingDecidesWhetherTheGroundIsShaded) {
  mission(7);
  eng::Transform& view = eye().transform();
  const eng::Vec3 flat = eng::Vec3{view.forward().x, 0, view.forward().z}.normalized();
  const eng::Vec3 ground = view.position() + flat * 5 - eng::Vec3{0, 1.6f, 0};
  const eng::Vec3 sun = eng::activeLighting(driver_->engine()).sunDirection.normalized();
  eng::Object& slab = driver_->engine().createObject("ShadeSlab");
  slab.transform().setPosition(ground - sun * (4 / std::fabs(sun.y)));
  auto& look = slab.add<eng::MeshRenderer>();
  look.size = {14, 0.2f, 14};
  play("frames 1\n");
  auto groundAhead = [&](int quality) {
    options::Settings settings;
    settings.display.shadowQuality = quality;
    options::install(settings, nullptr);
    draw();
    return average(kWidth / 2 - 60, kHeight - 50, kWidth / 2 + 60, kHeight - 10).brightness();
  };
  const float off = groundAhead(0), low = groundAhead(1), high = groundAhead(2);
  look.castsShadows = false;
  const float unshaded = groundAhead(2);
  options::install({}, nullptr);
  EXPECT_GT(off - low, 15) << off << " " << low;
  EXPECT_GT(off - high, 15) << off << " " << high;
  EXPECT_LT(std::fabs(off - unshaded), 5) << off << " " << unshaded;
}

// A level's first frame builds every shader its play will draw with: after it, the fight (shots
// and their flashes, the other weapons, a grenade's blast, the kill of an enemy) and a look
// round the level compile nothing more. A renderer of its own, so that nothing another test drew
// has built its shaders already.
TEST_F(OffscreenFrames, ALevelsFirstFrameBuildsEveryShaderItsPlayNeeds) {
  std::string error;
  auto view = app::desktop::SceneView::create({}, error);
  ASSERT_NE(view, nullptr) << error;
  auto drawWith = [&] { view->draw(driver_->engine(), {kWidth, kHeight, 1}); };
  for (int level : {2, 7}) {  // Night Town by night, Desert Compound by day
    mission(level);
    drawWith();
    const int built = view->renderer().programsBuilt();
    EXPECT_GT(built, 0);
    const char* kPlay[] = {"kit ai on\nkit aim\nkit fire\nframes 2\n",
                           "kit weapon 6\nframes 30\nkit fire\nframes 2\n",
                           "kit weapon 9\nframes 30\nkit fire\nframes 2\n",
                           "kit throw-grenade\nframes 100\n", "kit kill body near\nframes 30\n"};
    for (const char* step : kPlay) {
      play(step);
      drawWith();
      for (int turn = 0; turn < 4; ++turn) {
        eye().transform().setLocalEulerAngles({turn == 3 ? 60.f : 0.f, 90.f * float(turn), 0});
        drawWith();
      }
      EXPECT_EQ(view->renderer().programsBuilt(), built) << level << ": " << step;
    }
  }
}

// A window gets ready behind its boot screen: its first frame already turns the boot spinner,
// the main menu's pictures (painted on a worker thread) arrive within a few frames, drawn as the
// view that painted them before its first frame draws them, and the level's programs are built
// on the frames in between.
TEST_F(OffscreenFrames, AWindowsIconsArriveWhileItsBootScreenShows) {
  std::string error;
  auto booting =
      app::desktop::SceneView::create({}, error, app::desktop::Readiness::BehindBootScreen);
  ASSERT_NE(booting, nullptr) << error;
  auto drawWith = [&](app::desktop::SceneView& view) {
    view.draw(driver_->engine(), {kWidth, kHeight, 1});
    pixels_ = render::SceneRenderer::readPixels(kWidth, kHeight);
  };
  play("launch\nframes 2\n");
  drawWith(*booting);
  float spinner = 0;
  for (const Rgb& pixel :
       pixelsIn(kWidth / 2 - 15, kHeight / 2 - 15, kWidth / 2 + 15, kHeight / 2 + 15))
    spinner = std::max(spinner, pixel.brightness());
  EXPECT_GT(spinner, average(0, 0, 30, 30).brightness() + 40) << spinner;
  const int builtForTheFirstFrame = booting->renderer().programsBuilt();

  // Past the boot screen's wait, on the main menu: its balance bar's pictures along the top.
  play("wait 2\nframes 20\n");
  auto bar = [&] { return pixelsIn(kWidth / 3, 0, kWidth, kHeight / 8); };
  float difference = 0;
  for (int frame = 0; frame < 600; ++frame) {  // the painting takes well under a minute
    play("frames 1\n");
    drawWith(*offscreen_->view);
    const std::vector<Rgb> painted = bar();
    drawWith(*booting);
    difference = meanDifference(bar(), painted);
    if (difference < 1) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_LT(difference, 1);
  // The programs a level draws with are built behind the boot screen, not on its first frame.
  EXPECT_GT(booting->renderer().programsBuilt(), builtForTheFirstFrame);
}

// Every program compiles in both dialects, the desktop's and the phones' (GLSL ES 300), so a
// phone build draws the same world. Mesa's desktop contexts offer ES 3 compatibility, which
// compiles the phones' dialect here.
TEST_F(OffscreenFrames, EveryShaderCompilesForTheDesktopAndForPhones) {
  for (render::gl::Dialect dialect : {render::gl::Dialect::Desktop, render::gl::Dialect::Es}) {
    if (!render::contextCompiles(dialect)) {
      ADD_FAILURE() << "this context cannot compile GLSL ES 300";
      continue;
    }
    const auto errors = render::shaderErrors(dialect);
    EXPECT_TRUE(errors.empty()) << (dialect == render::gl::Dialect::Es ? "ES: " : "desktop: ")
                                << errors.size() << " failed, first " << errors.front();
  }
}

// The same frames on OpenGL ES 3.0, the phones' OpenGL: every kind of draw the world makes (lit
// meshes with shadows by day and lamps by night, the sky, a shot's flash, the interface) works
// there and looks as it does on the desktop.
class OffscreenEsFrames : public OffscreenFrames {
 protected:
  static void SetUpTestSuite() { open(true); }
};

TEST_F(OffscreenEsFrames, TheWorldDrawsOnAPhonesOpenGl) {
  EXPECT_EQ(render::gl::currentDialect(), render::gl::Dialect::Es);
  mission(7);
  eye().transform().setLocalEulerAngles({-30, 0, 0});
  draw();
  const Rgb clearSky = average(kWidth / 2 - 10, 2, kWidth / 2 + 10, 12);
  const Rgb ground = average(0, kHeight - 20, kWidth / 3, kHeight);
  EXPECT_GT(clearSky.b, clearSky.r + 30) << clearSky.r << " " << clearSky.g << " " << clearSky.b;
  EXPECT_GT(clearSky.distance(ground), 40);
  const auto [before, firing] = aShotAtNight();
  EXPECT_GT(firing, before + 2) << before;
  EXPECT_GT(before, 5);  // the night is dark, not black: the lamps and the interface draw
}

// Multisampling is the samples a pixel of the renderer's own frame, so a change needs no new
// window: the next frame drawn asks for it.
TEST_F(OffscreenFrames, ThePlayersMultisamplingIsWhatTheNextFrameDrawsWith) {
  const std::pair<int, int> kCases[] = {{0, 1}, {2, 2}, {8, 8}, {4, 4}};  // setting, samples
  for (auto [setting, samples] : kCases) {
    options::Settings settings;
    settings.display.msaaSamples = setting;
    options::install(settings, nullptr);
    draw();
    EXPECT_EQ(offscreen_->view->renderer().options().samples, samples) << setting;
  }
  options::install({}, nullptr);
}

// Frames at the reference size, 1280 × 720, where the pixels a far soldier covers are counted.
class OffscreenFullFrames : public OffscreenFrames {
 protected:
  static constexpr int kFullWidth = 1280, kFullHeight = 720;
  static void SetUpTestSuite() { open(false, kFullWidth, kFullHeight); }
};

// A soldier 60 m away still stands out where he is hardest to see: in Snow Base's white fog,
// among the forest's trunks and in Night Town's dark lane. The frame with him and the same
// frame with him taken out of view differ, in luminance and not only in hue, over at least 40
// pixels.
TEST_F(OffscreenFullFrames, ASoldierSixtyMetresAwayStandsOutInFogForestAndNight) {
  const struct {
    int level;
    bool moved;  // from the start to x, z, looking north; else the start's own view
    float x, z;
  } kCases[] = {{3, false, 0, 0}, {4, false, 0, 0}, {2, true, -55, -42}};
  for (const auto& c : kCases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    mission(c.level);
    kit::Player& p = player();
    if (c.moved) {
      eng::Transform& body = p.object().transform();
      body.setPosition({c.x, body.position().y, c.z});
      const eng::Vec3 eyeAt = eye().transform().position();
      kit::lookAt(p, eyeAt + eng::Vec3{0, 0, 10});
    }
    play("frames 1\n");
    // The one brought ahead: the nearest until he is.
    eng::Object& soldier =
        kit::nearestLivingEnemy(driver_->engine(), eye().transform().position())->object();
    play("kit enemy-ahead 60\nframes 2\n");
    const eng::Vec3 stood = soldier.transform().position();
    // Looking a few metres past his right side, so the crosshair does not cover him.
    kit::lookAt(p, stood + soldier.transform().right() * -4.f);
    draw(kFullWidth, kFullHeight);
    const std::vector<uint8_t> with = pixels_;
    soldier.transform().setPosition(stood - eng::Vec3{0, 40, 0});  // far under the ground
    draw(kFullWidth, kFullHeight);
    int standsOut = 0;
    for (int y = 0; y < kFullHeight; ++y)
      for (int x = 0; x < kFullWidth; ++x) {
        const Rgb behind = at(x, y);
        const size_t i = (size_t(y) * kFullWidth + size_t(x)) * 4;
        const Rgb him{float(with[i]), float(with[i + 1]), float(with[i + 2])};
        if (std::fabs(him.luminance() - behind.luminance()) >= 16) ++standsOut;
      }
    EXPECT_GE(standsOut, 40);
  }
}

}  // namespace

// Each of the ten weapons in hand looks unlike every other where the weapon is held, the lower
// right quarter of the frame: the same level and view, only the gun changed.
TEST_F(OffscreenFrames, TheTenWeaponsInHandDifferPairwise) {
  std::vector<std::vector<Rgb>> corners;
  for (int n = 1; n <= 10; ++n) {
    holding(n);
    draw();
    corners.push_back(pixelsIn(kWidth / 2, kHeight / 2, kWidth, kHeight));
  }
  for (size_t a = 0; a < corners.size(); ++a)
    for (size_t b = a + 1; b < corners.size(); ++b)
      EXPECT_GT(meanDifference(corners[a], corners[b]), 4)
          << "weapons " << a + 1 << " and " << b + 1;
}

// Aiming an assault rifle brings it from the lower right to the middle of the frame's bottom,
// narrows the view to about four fifths and clears the crosshair; letting go puts all back.
TEST_F(OffscreenFrames, AimingDownTheSightsBringsTheGunToTheCentre) {
  holding(2);
  const eng::Camera& view = *eye().get<eng::Camera>();
  const float hip = view.fieldOfView;
  draw();
  const std::vector<Rgb> fromHip =
      pixelsIn(kWidth * 2 / 5, kHeight * 3 / 4, kWidth * 3 / 5, kHeight);
  play("kit zoom on\nframes 30\n");
  EXPECT_NEAR(view.fieldOfView, hip * 0.8f, 0.5f);
  eng::Object* cross = driver_->engine().findByPath("Canvas/uiCanvas/CrossHair");
  ASSERT_NE(cross, nullptr);
  EXPECT_EQ(cross->get<eng::Image>()->color.a, 0);
  draw();
  const std::vector<Rgb> aimed = pixelsIn(kWidth * 2 / 5, kHeight * 3 / 4, kWidth * 3 / 5, kHeight);
  EXPECT_GT(meanDifference(fromHip, aimed), 25);
  play("kit zoom off\nframes 30\n");
  EXPECT_NEAR(view.fieldOfView, hip, 0.01f);
  EXPECT_GT(cross->get<eng::Image>()->color.a, 0);
}

// Through the scope the player sees only the scope's picture: inside its circle the frame is the
// same as with no rifle in hand at all.
TEST_F(OffscreenFrames, TheScopedRifleIsNotDrawnInsideItsScope) {
  holding(9);
  play("kit zoom on\nframes 5\n");
  const int cx = kWidth / 2, cy = kHeight / 2, r = kHeight / 3;
  auto lens = [&] {
    std::vector<Rgb> out;
    for (int y = cy - r; y < cy + r; ++y)
      for (int x = cx - r; x < cx + r; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) out.push_back(at(x, y));
    return out;
  };
  draw();
  const std::vector<Rgb> scoped = lens();
  player().sibling<kit::PlayerWeapons>()->inHand()->object().findInChildren("Gun")->setActive(
      false);
  for (const char* hand : {"RightHand", "LeftHand"})
    player().sibling<kit::PlayerWeapons>()->inHand()->object().findInChildren(hand)->setActive(
        false);
  draw();
  EXPECT_LT(meanDifference(scoped, lens()), 0.5f);
}

// Half a second after a blast 10 m down the view its fireball still burns: bright, warm pixels
// round the screen's centre, not a dark ball of smoke.
TEST_F(OffscreenFrames, ABlastHalfASecondInIsABrightWarmFireball) {
  mission(7);
  play("frames 10\n");
  const eng::Transform& view = eye().transform();
  kit::effects::explosion(driver_->engine(), view.position() + view.forward() * 10);
  play("frames 30\n");
  draw();
  int warm = 0;
  for (const Rgb& p :
       pixelsIn(kWidth / 2 - 40, kHeight / 2 - 40, kWidth / 2 + 40, kHeight / 2 + 40))
    if (p.r > 200 && p.r - p.b > 60) ++warm;
  EXPECT_GT(warm, 60);
}
