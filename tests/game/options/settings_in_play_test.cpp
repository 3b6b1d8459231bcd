// The player's gameplay and view settings in a running mission: the camera's field of view, the
// crosshair, the damage arc and the blast shake follow a change within a frame or two.
#include "game/options/settings_in_play.h"

#include <gtest/gtest.h>

#include "game/kit/player.h"
#include "game/options/running_settings.h"
#include "game/profile/keys.h"
#include "scenes/scenes.h"

namespace {

struct SettingsInPlayTest : ::testing::Test {
  eng::Engine engine;
  SettingsInPlayTest() {
    scenes::registerAll(engine.scenes());
    engine.prefs().setInt(profile::keys::SelectedLevelIndex, 4);
    engine.scenes().load(scenes::kGame);
    engine.applySceneLoad();
    frames(3);
  }
  ~SettingsInPlayTest() override { options::install({}, nullptr); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60);
  }
  eng::Object& object(const std::string& path) {
    eng::Object* found = engine.findByPath(path);
    if (!found) throw std::runtime_error("no " + path);
    return *found;
  }
};

TEST(VerticalFieldOfView, TheDefaultIsTheCamerasAndWiderSettingsSeeMore) {
  EXPECT_NEAR(options::verticalFieldOfView(75), 60, 0.5);
  EXPECT_NEAR(options::verticalFieldOfView(90), 73.74, 0.01);
  EXPECT_LT(options::verticalFieldOfView(60), options::verticalFieldOfView(110));
}

TEST_F(SettingsInPlayTest, AChangeShowsInPlayAtOnce) {
  auto* camera = engine.findWithTag("MainCamera")->get<eng::Camera>();
  ASSERT_NE(camera, nullptr);
  eng::Object& cross = *engine.findComponent<options::SettingsInPlay>()->crossHair.get();
  const eng::Vec2 authored = cross.get<eng::RectTransform>()->size;
  EXPECT_NEAR(camera->fieldOfView, options::verticalFieldOfView(75), 0.01);

  options::Settings settings;
  settings.display.fieldOfView = 100;
  settings.gameplay.crosshairColour = "#6BCB77FF";
  settings.gameplay.crosshairSize = 2;
  settings.gameplay.damageArcs = false;
  settings.gameplay.cameraShake = 0.25f;
  options::change(settings);
  frames(2);  // the weapon controls give the camera what this frame set
  EXPECT_NEAR(camera->fieldOfView, options::verticalFieldOfView(100), 0.01);
  EXPECT_EQ(cross.get<eng::Image>()->color, *eng::Color::fromHex("#6BCB77FF"));
  EXPECT_EQ(cross.get<eng::RectTransform>()->size, (eng::Vec2{authored.x * 2, authored.y * 2}));
  EXPECT_FLOAT_EQ(engine.findComponent<kit::effects::CameraShake>()->scale, 0.25f);

  // A hit from the side: no arc while they are off, the arc as soon as they are on again.
  kit::Player& player = *engine.findComponent<kit::Player>();
  player.takeHit(5, player.object().transform().position() + eng::Vec3{10, 0, 0});
  frames(1);
  ASSERT_TRUE(player.lastHitTaken.has_value()) << player.hitPoints;
  EXPECT_FALSE(object("Canvas/uiCanvas/gamePlayPanel/DamageArc").activeSelf());
  settings.gameplay.damageArcs = true;
  options::change(settings);
  frames(2);
  EXPECT_TRUE(object("Canvas/uiCanvas/gamePlayPanel/DamageArc").activeSelf());
}

}  // namespace
