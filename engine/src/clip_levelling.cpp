#include "engine/clip_levelling.h"

#include <algorithm>
#include <cmath>

#include "engine/sound_meter.h"
#include "engine/synth.h"

namespace eng::synth {

namespace {

void scale(std::vector<float>& samples, float db) {
  const float gain = std::pow(10.0f, db / 20);
  for (float& s : samples) s *= gain;
}

// A one-pole high-pass far under anything heard: the offset some layers leave is not sound, and
// it would sit on top of every other voice.
void removeOffset(std::vector<float>& samples) {
  const float pole = std::exp(-2 * 3.14159265f * 10.0f / kSampleRate);
  float previousIn = 0, previousOut = 0;
  for (float& s : samples) {
    float out = s - previousIn + pole * previousOut;
    previousIn = s;
    s = previousOut = out;
  }
}

}  // namespace

void limitPeaks(std::vector<float>& samples, float ceiling) {
  const int n = int(samples.size());
  if (std::none_of(samples.begin(), samples.end(), [&](float s) { return std::fabs(s) > ceiling; }))
    return;
  const int ahead = int(0.0015f * kSampleRate);
  const float release = std::exp(-1.0f / (0.04f * kSampleRate));
  std::vector<float> need(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float a = std::fabs(samples[size_t(i)]);
    need[size_t(i)] = a > ceiling ? ceiling / a : 1.0f;
  }
  // Each sample's gain: the least any sample within the look-ahead either side needs, recovering
  // slowly after. Averaged over the same reach, the fall begins before a peak and has no corner,
  // and no sample gets more gain than it needs, since every gain averaged for it saw it.
  std::vector<double> sums(size_t(n) + 1, 0.0);
  std::vector<int> least(
      static_cast<size_t>(n));  // a queue of the rising minimum over [i - ahead, i + ahead]
  size_t head = 0, tail = 0;
  float held = 1;
  for (int i = 0, j = 0; i < n; ++i) {
    for (; j < std::min(n, i + ahead + 1); ++j) {
      while (tail > head && need[size_t(least[tail - 1])] >= need[size_t(j)]) --tail;
      least[tail++] = j;
    }
    while (least[head] < i - ahead) ++head;
    held = std::min(need[size_t(least[head])], 1 - release * (1 - held));
    sums[size_t(i) + 1] = sums[size_t(i)] + held;
  }
  for (int i = 0; i < n; ++i) {
    int lo = std::max(0, i - ahead), hi = std::min(n - 1, i + ahead);
    double mean = (sums[size_t(hi) + 1] - sums[size_t(lo)]) / double(hi - lo + 1);
    samples[size_t(i)] *= std::min(1.0f, float(mean));
  }
}

void levelClip(std::vector<float>& samples, const LoudnessTarget& target, bool loop) {
  if (samples.empty()) return;
  if (!loop) removeOffset(samples);
  const float measured = meter::loudestLufs(samples, target.windowSeconds);
  if (measured < -150) return;  // silence stays silence
  float gainDb = target.lufs - measured;
  scale(samples, gainDb);
  if (loop) return;
  // Most clips have their headroom already: far under the ceiling on the samples, they cannot
  // pass it between them.
  float samplePeak = 0;
  for (float s : samples) samplePeak = std::max(samplePeak, std::fabs(s));
  if (20 * std::log10(samplePeak) < target.ceilingDbtp - 4) return;
  if (meter::truePeakDb(samples) <= target.ceilingDbtp) return;
  // Otherwise the limiter takes what passes the ceiling; what it takes off the loudness is made
  // up and the limiter runs again, and a ceiling still passed between the samples comes down by
  // as much, until both hold.
  const std::vector<float> original = samples;
  float ceilingDb = target.ceilingDbtp - 0.5f, madeUp = 0;
  for (int round = 0; round < 8; ++round) {
    samples = original;
    scale(samples, madeUp);
    limitPeaks(samples, std::pow(10.0f, ceilingDb / 20));
    const float over = meter::truePeakDb(samples) - target.ceilingDbtp;
    if (over > 0) {
      ceilingDb -= over + 0.1f;
      continue;
    }
    const float short_ = target.lufs - meter::loudestLufs(samples, target.windowSeconds);
    if (std::fabs(short_) < 0.5f) return;
    // Turning up a limited clip raises its loudness by less than the gain: aim past the shortfall.
    madeUp += short_ * 1.5f;
  }
  // Out of rounds: the last one, brought under the ceiling.
  for (float ceiling = ceilingDb; meter::truePeakDb(samples) > target.ceilingDbtp; ceiling -= 0.5f)
    limitPeaks(samples, std::pow(10.0f, ceiling / 20));
}

}  // namespace eng::synth
