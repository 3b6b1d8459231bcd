#include "engine/sound_meter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/synth.h"

namespace eng::meter {
namespace {

constexpr float kRate = synth::kSampleRate;

std::vector<float> sine(float hz, float amplitude, float seconds, float phase = 0) {
  std::vector<float> s(size_t(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = amplitude * std::sin(2 * 3.14159265f * hz * float(i) / kRate + phase);
  return s;
}

TEST(SoundMeter, AFullScaleSineAtOneKilohertzReadsMinusThreeLufs) {
  EXPECT_NEAR(loudestLufs(sine(1000, 1, 1)), -3.01f, 0.1f);
  EXPECT_NEAR(loudestLufs(sine(1000, 0.1f, 1)), -23.01f, 0.1f);
  // The loudest 100 ms of a short burst in silence, not its average over the clip.
  std::vector<float> burst(size_t(kRate), 0.0f);
  std::vector<float> tone = sine(1000, 1, 0.1f);
  std::copy(tone.begin(), tone.end(), burst.begin() + 20000);
  EXPECT_NEAR(loudestLufs(burst), -3.01f, 0.2f);
  EXPECT_LT(loudestLufs(burst, 1), -12.0f);
  // The ear's weighting discounts the lowest rumble.
  EXPECT_LT(loudestLufs(sine(30, 1, 1)), -5.0f);
}

TEST(SoundMeter, TruePeakFindsWhatLiesBetweenTheSamples) {
  // A quarter of the rate, sampled 45 degrees off its crests: every sample at 0.707, the wave at 1.
  std::vector<float> s = sine(kRate / 4, 1, 0.1f, 3.14159265f / 4);
  float samplePeak = 0;
  for (float v : s) samplePeak = std::max(samplePeak, std::fabs(v));
  EXPECT_NEAR(20 * std::log10(samplePeak), -3.0f, 0.1f);
  EXPECT_NEAR(truePeakDb(s), 0.0f, 0.3f);
  EXPECT_NEAR(truePeakDb(sine(500, 0.5f, 0.1f)), -6.02f, 0.05f);
}

TEST(SoundMeter, LoudnessRangeReadsHowFarALoopMoves) {
  std::vector<float> steady = sine(1000, 0.3f, 12), moving;
  EXPECT_LT(loudnessRangeLu(steady, true), 0.5f);
  for (float amplitude : {0.3f, 0.095f}) {  // 10 dB apart, 6 s each
    std::vector<float> part = sine(1000, amplitude, 6);
    moving.insert(moving.end(), part.begin(), part.end());
  }
  EXPECT_NEAR(loudnessRangeLu(moving, true), 10.0f, 1.0f);
}

TEST(SoundMeter, SpectraTellSoundsApartWhateverTheirLevel) {
  Spectrum low = thirdOctaveSpectrum(sine(250, 0.5f, 0.5f));
  Spectrum lowQuiet = thirdOctaveSpectrum(sine(250, 0.05f, 0.5f));
  Spectrum high = thirdOctaveSpectrum(sine(4000, 0.5f, 0.5f));
  EXPECT_NEAR(low[size_t(10)], 0.0f, 0.5f) << "all its energy in the 250 Hz band";
  EXPECT_NEAR(bandCentreHz(10), 250.0f, 2.0f);
  EXPECT_LT(spectralDistanceDb(low, lowQuiet), 0.1f);
  EXPECT_GT(spectralDistanceDb(low, high), 10.0f);
}

}  // namespace
}  // namespace eng::meter
