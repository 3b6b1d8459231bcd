// Real frames from the renderer on SDL's offscreen driver (Mesa's software renderer), checked at
// the pixels that matter: the sky against the fog, an enemy in front, the weapon over a wall,
// the environments told apart, the muzzle flash.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <sstream>

#include "app/desktop/desktop_game.h"
#include "app/driver/driver.h"
#include "game/kit/enemy.h"
#include "game/kit/player.h"
#include "game/kit/player_weapons.h"

namespace {

constexpr int kWidth = 320, kHeight = 180;

struct Rgb {
  float r = 0, g = 0, b = 0;
  float distance(Rgb o) const { return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b)); }
  float brightness() const { return (r + g + b) / 3; }
};

class OffscreenFrames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    offscreen_ = app::desktop::openOffscreen(kWidth, kHeight, error).release();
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
  void draw() {
    offscreen_->view->draw(driver_->engine(), {kWidth, kHeight, 1});
    pixels_ = render::SceneRenderer::readPixels(kWidth, kHeight);
  }
  Rgb at(int x, int y) const {
    const size_t i = (size_t(y) * kWidth + size_t(x)) * 4;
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
  kit::Player& player() { return *driver_->engine().findComponent<kit::Player>(); }
  eng::Object& eye() { return *driver_->engine().findWithTag("MainCamera"); }

  static app::desktop::OffscreenRenderer* offscreen_;
  std::ostringstream out_, err_;
  std::unique_ptr<app::driver::Driver> driver_;
  std::vector<uint8_t> pixels_;
};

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
  const Rgb foggyHorizon = average(kWidth / 2 - 10, kHeight / 2 - 25, kWidth / 2 + 10, kHeight / 2 - 15);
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
  eng::Vec3 ahead = view.position() + eng::Vec3{view.forward().x, 0, view.forward().z}.normalized() * 2.5f;
  enemy.transform().setPosition({ahead.x, view.position().y - 0.55f, ahead.z});
  play("frames 1\n");
  draw();
  const Rgb centre = average(kWidth / 2 - 2, kHeight / 2 - 2, kWidth / 2 + 2, kHeight / 2 + 2);
  EXPECT_GT(centre.distance(before), 40);
  // Fatigues are dark and greyish green, not sand or sky.
  EXPECT_LT(centre.brightness(), 110);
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
  EXPECT_GT(wallOnly.brightness(), 150);  // the wall is in the way
  EXPECT_GT(wallOnly.brightness() - withGun.brightness(), 15);  // and the dark gun covers it
}

// From one screenshot each: every environment's average colour differs from every other's.
TEST_F(OffscreenFrames, EachEnvironmentHasItsOwnColour) {
  // Levels 1 to 7 play the seven environments.
  std::array<Rgb, 7> averages;
  for (int level = 2; level <= 8; ++level) {
    mission(level);
    draw();
    averages[size_t(level - 2)] = average();
  }
  for (size_t a = 0; a < averages.size(); ++a)
    for (size_t b = a + 1; b < averages.size(); ++b)
      EXPECT_GT(averages[a].distance(averages[b]), 6) << "levels " << a + 2 << " and " << b + 2;
}

// At night a shot's flash lights up its frame.
TEST_F(OffscreenFrames, AShotsMuzzleFlashBrightensTheFrameItFiresIn) {
  mission(2);
  play("frames 10\n");
  draw();
  const float before = average().brightness();
  play("kit fire\nframes 1\n");
  draw();
  const float firing = average().brightness();
  play("frames 30\n");
  draw();
  const float after = average().brightness();
  EXPECT_GT(firing, before + 2) << before << " " << firing;
  EXPECT_LT(after, firing - 2) << after << " " << firing;
}

}  // namespace
