#include "game/sound/mix_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/profile/weapon_catalogue.h"
#include "game/sound/clip_names.h"

namespace sound {
namespace {

constexpr int kRate = eng::synth::kSampleRate;

struct GameMix {
  eng::Mixer mixer{kRate};
  GameMix() {
    for (auto& [name, clip] : mixerClips(synthesiseClips())) mixer.addClip(name, std::move(clip));
    setUpMix(mixer);
  }
  // The loudest sample of the next stretch, both channels.
  float render(float seconds) {
    std::vector<float> out(size_t(2 * seconds * kRate));
    mixer.render(out.data(), int(seconds * kRate));
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    return peak;
  }
};

eng::SoundRequest at(std::string clip, eng::Vec3 where) {
  eng::SoundRequest sound;
  sound.clip = std::move(clip);
  sound.position = where;
  return sound;
}

// The worst a firefight gets: every automatic weapon firing a 20-round burst at once, close by,
// a grenade going off beside the player, and the music playing at full volume. Nothing may pass
// full scale, and the master limiter is what keeps it there.
TEST(GameMix, BurstsOfEveryAutomaticWithABlastAndTheMusicNeverPassFullScale) {
  GameMix mix;
  eng::SoundRequest music;
  music.clip = std::string(clips::kMenuMusic);
  music.loop = true;
  mix.mixer.play(music);
  float peak = 0, duck = 1;
  for (int round = 0; round < 20; ++round) {
    for (const auto& w : profile::allWeapons())
      if (w.number <= 5) mix.mixer.play(at(clips::shot(w.name), {0.5f, 0, 1}));
    if (round == 5) mix.mixer.play(at(std::string(clips::kExplosion), {1, 0, 2}));
    peak = std::max(peak, mix.render(0.08f));  // 750 rounds a minute
    duck = std::min(duck, mix.mixer.duckGain());
  }
  peak = std::max(peak, mix.render(5));
  EXPECT_LE(peak, 1.0f);
  EXPECT_GE(peak, 0.8f) << "the test fires too little to reach the limiter";
  EXPECT_LT(duck, 0.5f) << "the music dips under the blast";
  EXPECT_NEAR(mix.mixer.duckGain(), 1.0f, 0.05f) << "and comes back after it";
}

// The weapons ring on in the environment's room; the interface is heard dry.
TEST(GameMix, TheRoomAddsATailToTheWeaponsAndNotToTheInterface) {
  GameMix mix;
  mix.mixer.setRoom({1.5f, 0.5f, 0.3f, 0, 0});
  auto tailAfter = [&](const std::string& clipName) {
    eng::SoundRequest s;
    s.clip = clipName;
    mix.mixer.play(s);
    mix.render(0.5f);  // past the clip's own end
    return mix.render(0.2f);
  };
  EXPECT_GT(tailAfter(clips::shot("M4")), 1e-3f);
  mix.render(4);  // the room dies away
  EXPECT_LT(tailAfter(std::string(clips::kButton)), 1e-6f);
}

}  // namespace
}  // namespace sound
