/*
 * Renders small sound recipes and measures the resulting samples: length, peak, fades, decay,
 * roughness, repeatability and loop wrapping. A recipe lists its layers and then the peak level
 * the clip is brought to. The tone tests build their layers with sine(), while the noise tests
 * fill in a Layer by hand.
 */
#include "engine/synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng::synth {
namespace {

Layer sine(float start, float length, float hz, Envelope env = {}) {
  return {Wave::Sine, start, length, {hz}, env, {}, 1};
}

TEST(Synth, ClipLastsToItsLatestLayerAndIsLevelledToItsPeak) {
  Pcm pcm = render({{sine(0, 0.1f, 440), sine(0.2f, 0.15f, 660)}, 0.5f});
  // The later layer ends at 0.2 + 0.15 = 0.35 s, and the gap from 0.1 to 0.2 s counts towards the
  // length.
  EXPECT_NEAR(pcm.seconds(), 0.35f, 0.001f);
  EXPECT_NEAR(pcm.peak(), 0.5f, 1e-4f);
}

TEST(Synth, LayersFadeInAndOutSoNoClipStartsOrEndsOnAStep) {
  Pcm pcm = render({{sine(0, 0.1f, 440, {0.001f, 0, 0.004f})}, 1.0f});
  EXPECT_LT(std::fabs(pcm.samples.front()), 0.01f);
  EXPECT_LT(std::fabs(pcm.samples[pcm.samples.size() - 2]), 0.01f);
}

TEST(Synth, DecayFollowsItsTimeConstant) {
  // After one time constant the level is 1/e of the attack's peak.
  Pcm pcm = render({{sine(0, 0.5f, 1000, {0.001f, 0.1f, 0.004f})}, 1.0f});
  auto peakAround = [&](float t) {
    float p = 0;
    // Searches 30 samples each side of t, so t must lie at least that far from both ends of the
    // clip.
    for (int i = int(t * kSampleRate) - 30; i < int(t * kSampleRate) + 30; ++i)
      p = std::max(p, std::fabs(pcm.samples[size_t(i)]));
    return p;
  };
  // The attack ends at 0.001 s, so 0.101 s is one 0.1 s time constant later, where about 0.37
  // remains.
  EXPECT_NEAR(peakAround(0.101f) / peakAround(0.0015f), std::exp(-1.0f), 0.03f);
}

TEST(Synth, LowPassFilterTakesTheEdgeOffNoise) {
  auto roughness = [](const Pcm& pcm) {  // mean step between neighbouring samples
    double sum = 0;
    for (size_t i = 1; i < pcm.samples.size(); ++i)
      sum += std::fabs(pcm.samples[i] - pcm.samples[i - 1]);
    return sum / double(pcm.samples.size());
  };
  Layer raw{Wave::Noise, 0, 0.2f, {}, {}, {}, 1};
  Layer dull = raw;
  dull.filter = {FilterKind::LowPass, {300}, 0.7f};
  EXPECT_LT(roughness(render({{dull}})) * 5, roughness(render({{raw}})));
}

TEST(Synth, SameRecipeRendersTheSameSamplesAndASeedChangesTheNoise) {
  Recipe r{{{Wave::Noise, 0, 0.05f, {}, {}, {}, 1}}, 0.9f, 0, 7};
  EXPECT_EQ(render(r).samples, render(r).samples);
  Recipe other = r;
  other.seed = 8;
  EXPECT_NE(render(r).samples, render(other).samples);
}

TEST(Synth, LoopHasItsExactLengthAndWrapsItsTailToTheStart) {
  // A note starting near the end rings on past it: the loop carries the rest at its start.
  Pcm pcm = renderLoop({{sine(0.9f, 0.3f, 500, {0.001f, 0, 0.05f})}, 0.8f}, 1.0f);
  EXPECT_EQ(pcm.samples.size(), size_t(kSampleRate));
  float startPeak = 0;
  for (int i = 0; i < kSampleRate / 10; ++i)
    startPeak = std::max(startPeak, std::fabs(pcm.samples[size_t(i)]));
  // The note ends at 1.2 s, so its last 0.2 s land at the loop's start, where the first 0.1 s is
  // searched.
  EXPECT_GT(startPeak, 0.5f);
}

}  // namespace
}  // namespace eng::synth
