// The kit's sounds as the audio output receives them: placed where they happen, heard from the
// player's ears, silent with the sound setting off.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/spatial_audio.h"
#include "game/kit/footsteps.h"
#include "kit_scene.h"

namespace {

using kit_test::KitScene;

// Every request in full, where the headless output keeps only the names.
struct CapturedAudio : eng::RecordingAudio {
  std::vector<eng::SoundRequest> requests;
  eng::VoiceId play(const eng::SoundRequest& sound) override {
    requests.push_back(sound);
    return RecordingAudio::play(sound);
  }
  std::optional<eng::SoundRequest> find(const std::string& clip) const {
    auto it = std::find_if(requests.begin(), requests.end(),
                           [&](const eng::SoundRequest& s) { return s.clip == clip; });
    return it == requests.end() ? std::nullopt : std::optional(*it);
  }
};

struct KitSoundsTest : ::testing::Test {
  CapturedAudio audio;
  KitScene scene{&audio};

  void SetUp() override {
    scene.engine.prefs().setInt(profile::keys::Sound, 1);
    scene.loadout(1, 6);
  }
  // Runs frames until the clip has been played (at most a game minute).
  std::optional<eng::SoundRequest> until(const std::string& clip) {
    for (int i = 0; i < 3600 && !audio.find(clip); ++i) scene.frames(1);
    return audio.find(clip);
  }
};

TEST(KitSounds, EnemyFireIsHeardFromTheSideTheEnemyStandsOn) {
  // The player faces +z: -x is on his left.
  for (float side : {-12.0f, 12.0f}) {
    CapturedAudio heard;
    KitScene s(&heard);
    s.loadout(1, 6);
    s.enemyAt({side, 0, 4}, 100, true);
    std::optional<eng::SoundRequest> shot;
    for (int i = 0; i < 3600 && !(shot = heard.find("enemy_shot")); ++i) s.frames(1);
    ASSERT_TRUE(shot) << side;
    ASSERT_TRUE(shot->position) << "an enemy's shot is placed in the world";
    eng::StereoGain gain = eng::positionalGain(heard.listener(), *shot->position);
    if (side < 0)
      EXPECT_GT(gain.left, 2 * gain.right);
    else
      EXPECT_GT(gain.right, 2 * gain.left);
    EXPECT_NEAR(heard.listener().position.y, s.eyePosition().y, 1e-3) << "heard at the eyes";
  }
}

TEST_F(KitSoundsTest, ABulletIsHeardWhereItStrikesAndSoundsOfWhatItStrikes) {
  struct Case {
    const char* material;
    const char* clip;
  };
  float x = -6;
  for (Case c :
       {Case{"Wood", "impact_wood"}, Case{"Rust", "impact_metal"}, Case{"Glass", "impact_glass"}}) {
    eng::Object& wall = scene.wall({x, 1.5f, 10}, {2, 3, 0.5f});
    wall.add<eng::MeshRenderer>().material = c.material;
    x += 6;
  }
  scene.frames(2);
  x = -6;
  for (Case c :
       {Case{"Wood", "impact_wood"}, Case{"Rust", "impact_metal"}, Case{"Glass", "impact_glass"}}) {
    audio.requests.clear();
    scene.aimAt({x, 1.5f, 10});
    scene.frames(20);
    scene.fireOnce();
    std::optional<eng::SoundRequest> impact = audio.find(c.clip);
    ASSERT_TRUE(impact) << c.material;
    ASSERT_TRUE(impact->position);
    EXPECT_NEAR(impact->position->z, 9.75f, 0.01f) << "on the wall's face";
    std::optional<eng::SoundRequest> shot = audio.find("shot_MP5");
    ASSERT_TRUE(shot);
    EXPECT_FALSE(shot->position) << "the player's own gun is not placed: it is in his hands";
    x += 6;
  }
}

TEST_F(KitSoundsTest, TheSoundSettingOffSilencesTheWorldToo) {
  scene.engine.prefs().setInt(profile::keys::Sound, 0);
  scene.enemyAt({0, 0, 8}, 100, true);
  scene.wall({0, 1.5f, 30}, {4, 3, 0.5f}).add<eng::MeshRenderer>().material = "Brick";
  scene.frames(2);
  scene.aimAt({2, 1.5f, 30});
  scene.frames(10);
  scene.fireOnce();
  ASSERT_TRUE(until("enemy_shot"));
  ASSERT_TRUE(audio.find("impact_hard"));
  ASSERT_TRUE(audio.find("shot_MP5"));
  for (const eng::SoundRequest& s : audio.requests) EXPECT_TRUE(s.muted) << s.clip;
}

}  // namespace

// One footstep for each stride walked on the ground. A frame sounds one at most, so strides
// shorter than a frame's walk leave steps owed, which go on sounding, one a frame, once he
// stands still. Standing, and walking in the air, make none.
TEST(KitSounds, FootstepsSoundOncePerStrideWalkedOnTheGround) {
  struct Case {
    const char* name;
    float stride;
    int walkFrames;
    bool airborne;
  };
  for (Case c : {Case{"standing", 1.8f, 0, false}, Case{"walking", 1.8f, 120, false},
                 Case{"strides shorter than a frame's walk", 0.01f, 30, false},
                 Case{"walking in the air", 1.8f, 120, true}}) {
    SCOPED_TRACE(c.name);
    CapturedAudio heard;
    KitScene s(&heard);
    s.engine.prefs().setInt(profile::keys::Sound, 1);
    eng::Object& body = s.player().object();
    body.get<kit::Footsteps>()->stride = c.stride;
    if (c.airborne) {
      // Nothing under him: he falls as he walks.
      eng::Vec3 at = body.transform().position();
      body.transform().setPosition({at.x + 200, at.y + 100, at.z});
    }
    s.frames(30);
    eng::Vec3 from = body.transform().position();
    s.held().moveY = 1;
    s.frames(c.walkFrames);
    s.held().moveY = 0;
    eng::Vec3 to = body.transform().position();
    s.frames(300);
    float walked = eng::Vec3{to.x - from.x, 0, to.z - from.z}.length();
    long steps =
        std::count_if(heard.requests.begin(), heard.requests.end(),
                      [](const eng::SoundRequest& r) { return r.clip.starts_with("footstep"); });
    if (c.walkFrames > 0) {
      EXPECT_GT(walked, 2 * c.stride);
    }
    EXPECT_EQ(steps, c.airborne ? 0 : static_cast<long>(walked / c.stride));
  }
}
