/*
 * Plays generated tones, clicks and silences through a Mixer and checks the level or timing of the
 * samples it renders, with no audio device involved. Each test registers clips, starts voices and
 * then renders. A mixer's time moves on only with rendering, so throwaway renders serve as waits
 * and successive ones continue where the last ended.
 */
#include "engine/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr int kRate = 44100;

std::vector<float> tone(float hz, float amplitude, float seconds) {
  std::vector<float> s(size_t(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = amplitude * std::sin(2 * 3.14159265f * hz * float(i) / kRate);
  return s;
}

SoundRequest request(const std::string& clip, bool loop = false) {
  SoundRequest s;
  s.clip = clip;
  s.loop = loop;
  return s;
}

// The output interleaves two channels, so it holds two floats per frame, while the mixer is asked
// for frames.
std::vector<float> render(Mixer& mixer, float seconds) {
  std::vector<float> out(size_t(2 * seconds * kRate));
  mixer.render(out.data(), int(seconds * kRate));
  return out;
}

// The bounds count floats, not frames: frame n starts at 2 * n. An end past the buffer is clamped.
float peak(const std::vector<float>& s, size_t from = 0, size_t to = ~size_t(0)) {
  float p = 0;
  for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

TEST(Mixer, AnyNumberOfVoicesStaysUnderTheCeilingWhileAQuietOnePassesUntouched) {
  for (int voices : {1, 8, 60}) {
    Mixer mixer(kRate);
    mixer.addClip("loud", {{tone(220, 0.9f, 0.5f)}});
    // Voices started together add in phase: 60 of them would reach 60 * 0.9 = 54 unlimited.
    for (int v = 0; v < voices; ++v) mixer.play(request("loud"));
    const std::vector<float> out = render(mixer, 0.6f);
    EXPECT_LE(peak(out), Mixer::kCeiling + 1e-4f) << voices << " voices";
    EXPECT_GT(peak(out), Mixer::kCeiling * 0.95f) << voices << " voices";
  }
  // Under the ceiling the limiter only delays: the same samples come out, a few ms late.
  Mixer mixer(kRate);
  mixer.addClip("quiet", {{tone(440, 0.3f, 0.2f)}});
  mixer.play(request("quiet"));
  const std::vector<float> out = render(mixer, 0.3f);
  // 220 frames, so input sample 100 is looked for at out[640], the first channel of frame 320.
  const size_t late = size_t(0.005f * kRate);
  const std::vector<float> in = tone(440, 0.3f, 0.2f);
  for (size_t i : {size_t(100), size_t(3000), size_t(6000)})
    EXPECT_NEAR(out[2 * (i + late)], in[i], 1e-5f) << i;
}

TEST(Mixer, BusGainsScaleTheirVoicesAndTheDuckedBusDipsWhileADuckingClipSounds) {
  Mixer mixer(kRate);
  mixer.addClip("music", {{tone(200, 0.2f, 1.0f)}, 3});
  // Half a second of silence, so the blast lowers the music without adding to the measured peak.
  mixer.addClip("blast", {{std::vector<float>(size_t(kRate / 2), 0.0f)}, 0, 0, true});
  mixer.setBusGain(3, 0.5f);
  mixer.setDucking(3, 12, 0.3f);
  mixer.play(request("music", true));
  EXPECT_NEAR(peak(render(mixer, 0.5f), kRate / 2), 0.1f, 0.01f) << "the bus's half";
  mixer.play(request("blast"));
  // Lets the dip settle; the next 0.1 s still falls within the 0.5 s blast.
  render(mixer, 0.3f);
  EXPECT_NEAR(peak(render(mixer, 0.1f)), 0.1f * 0.251f, 0.01f) << "12 dB down";
  render(mixer, 2.0f);
  EXPECT_NEAR(peak(render(mixer, 0.2f)), 0.1f, 0.01f) << "back once the blast is over";
}

TEST(Mixer, PlaysTakeAfterTakeAndALoopRunsOnUntilStopped) {
  Mixer mixer(kRate);
  // Two takes at different levels show which one played; the third play wraps round to the first.
  mixer.addClip("step", {{std::vector<float>(100, 0.1f), std::vector<float>(100, 0.2f)}});
  std::vector<float> levels;
  for (int i = 0; i < 3; ++i) {
    mixer.play(request("step"));
    levels.push_back(peak(render(mixer, 0.02f)));
  }
  EXPECT_NEAR(levels[0], 0.1f, 1e-4f);
  EXPECT_NEAR(levels[1], 0.2f, 1e-4f);
  EXPECT_NEAR(levels[2], 0.1f, 1e-4f);
  EXPECT_EQ(mixer.play(request("missing")), kNoVoice);

  mixer.addClip("hum", {{tone(100, 0.1f, 0.1f)}});
  VoiceId hum = mixer.play(request("hum", true));
  // Ten times the clip's length, so only looping can keep it playing.
  render(mixer, 1);
  EXPECT_TRUE(mixer.playing(hum));
  mixer.stop(hum);
  EXPECT_FALSE(mixer.playing(hum));
}

TEST(Mixer, TheRoomRingsOnAfterASentSoundAndEchoesItOnce) {
  Mixer mixer(kRate);
  std::vector<float> click(20, 0.8f);
  mixer.addClip("click", {{click}});
  mixer.setBusSend(0, 1);
  mixer.setRoom({0, 0, 0, 0.1f, 0.5f});  // a slapback 100 ms later, half as loud
  mixer.play(request("click"));
  std::vector<float> out = render(mixer, 0.3f);
  const size_t late = size_t(0.005f * kRate), echo = size_t(0.1f * kRate);
  // The echo fills frames 4630 to 4650 at 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(peak(out, 2 * (late + echo), 2 * (late + echo + 20)), 0.4f, 0.01f);
  EXPECT_LT(peak(out, 2 * (late + 40), 2 * (late + echo)), 1e-6f);

  // The echo is now off, so the late sound can only be the room's ringing.
  mixer.setRoom({1.0f, 0.5f, 0.3f, 0, 0});
  mixer.play(request("click"));
  out = render(mixer, 0.6f);
  EXPECT_GT(peak(out, size_t(2 * 0.4f * kRate)), 1e-3f) << "still ringing at 0.4 s";
}

}  // namespace
}  // namespace eng
