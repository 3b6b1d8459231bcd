#include "engine/synth.h"

#include <algorithm>
#include <cmath>

namespace eng::synth {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kControlStep = 16;  // samples between filter coefficient updates

// Smooths the step of a naive saw or square at its discontinuity, which would otherwise alias
// into a harsh whine at high pitches.
float polyBlep(float phase, float step) {
  // The correction reaches one step to either side of the wrap. A saw just before it is 1 minus a
  // correction of 1, just after it -1 minus -1, so both sides meet at 0.
  if (phase < step) {
    float t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    float t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

class Noise {
 public:
  // Xorshift can never leave a zero state, so a zero seed is replaced; the noise would otherwise
  // be silent.
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(int32_t(state_)) * (1.0f / 2147483648.0f);
  }

 private:
  uint32_t state_;
};

// Trapezoidal state-variable filter: stable while its cutoff moves.
class StateVariableFilter {
 public:
  explicit StateVariableFilter(const Filter& f) : k_(1 / std::max(0.1f, f.resonance)) {}
  void setCutoff(float hz) {
    float g = std::tan(kPi * std::clamp(hz, 10.0f, 0.45f * kSampleRate) / kSampleRate);
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  // The output of the given kind; a template, so the choice is made once a block, not a sample.
  template <FilterKind K>
  float process(float v0) {
    float v3 = v0 - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    if constexpr (K == FilterKind::LowPass) return v2;
    if constexpr (K == FilterKind::BandPass) return v1;
    if constexpr (K == FilterKind::HighPass) return v0 - k_ * v1 - v2;
    return v0;
  }

 private:
  float k_;
  float a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Per-sample factor that takes a sweep from its start to its end in n samples.
float glideFactor(const Sweep& s, int n) {
  // The ratio is spread over n - 1 steps: 100 to 400 in 3 samples gives a factor of 2, hence 100,
  // 200, 400. An end at or below zero has no usable ratio, so the value holds still.
  if (s.to <= 0 || s.from <= 0 || n <= 1) return 1;
  return std::pow(s.to / s.from, 1.0f / float(n - 1));
}

// A triangle from a phase in 0..1, rising from 0: every oscillator starts at zero, so a note
// begins without a step however short its rise.
float trianglePhase(float phase) {
  return phase < 0.25f ? phase * 4 : phase < 0.75f ? 2 - phase * 4 : phase * 4 - 4;
}

// One period of a sine from a phase in 0..1: a polynomial good to a few parts in ten thousand,
// far cheaper than the library's sine across the millions of samples made at start-up.
float sinePhase(float phase) {
  float x = trianglePhase(phase);
  // sin(x * pi / 2) on -1..1
  float x2 = x * x;
  return x * (1.5707963f + x2 * (-0.6459640f + x2 * (0.0796926f + x2 * -0.0046817f)));
}

template <Wave W>
void oscillateAs(const Layer& layer, float* out, int n) {
  float freq = layer.pitch.from, freqFactor = glideFactor(layer.pitch, n);
  float phase = W == Wave::Saw ? 0.5f : 0;  // the saw's zero crossing is half way up its ramp
  for (int i = 0; i < n; ++i) {
    float step = freq / kSampleRate;
    if constexpr (W == Wave::Sine) {
      out[i] = sinePhase(phase);
    } else if constexpr (W == Wave::Triangle) {
      out[i] = trianglePhase(phase);
    } else if constexpr (W == Wave::Saw) {
      out[i] = 2 * phase - 1 - polyBlep(phase, step);
    } else {
      float half = phase < 0.5f ? phase + 0.5f : phase - 0.5f;
      out[i] = (phase < 0.5f ? 1.0f : -1.0f) + polyBlep(phase, step) - polyBlep(half, step);
    }
    phase += step;
    if (phase >= 1) phase -= 1;
    freq *= freqFactor;
  }
}

void oscillate(const Layer& layer, Noise& noise, float* out, int n) {
  switch (layer.wave) {
    case Wave::Sine:
      return oscillateAs<Wave::Sine>(layer, out, n);
    case Wave::Triangle:
      return oscillateAs<Wave::Triangle>(layer, out, n);
    case Wave::Saw:
      return oscillateAs<Wave::Saw>(layer, out, n);
    case Wave::Square:
      return oscillateAs<Wave::Square>(layer, out, n);
    case Wave::Noise:
      for (int i = 0; i < n; ++i) out[i] = noise.next();
      return;
  }
}

template <FilterKind K>
void filterAs(const Layer& layer, float* samples, int n) {
  float cutoff = layer.filter.cutoff.from;
  float cutoffFactor = std::pow(glideFactor(layer.filter.cutoff, n), float(kControlStep));
  StateVariableFilter svf(layer.filter);
  for (int block = 0; block < n; block += kControlStep) {
    svf.setCutoff(cutoff);
    cutoff *= cutoffFactor;
    for (int i = block, end = std::min(n, block + kControlStep); i < end; ++i)
      samples[i] = svf.process<K>(samples[i]);
  }
}

void filter(const Layer& layer, float* samples, int n) {
  switch (layer.filter.kind) {
    case FilterKind::LowPass:
      return filterAs<FilterKind::LowPass>(layer, samples, n);
    case FilterKind::HighPass:
      return filterAs<FilterKind::HighPass>(layer, samples, n);
    case FilterKind::BandPass:
      return filterAs<FilterKind::BandPass>(layer, samples, n);
    case FilterKind::None:
      return;
  }
}

void shape(const Layer& layer, const float* samples, float* out, int n) {
  const Envelope& env = layer.envelope;
  int attack = std::min(n, std::max(1, int(env.attack * kSampleRate)));
  int release = std::clamp(int(env.release * kSampleRate), 1, n);
  // The release counts back from the end: with n 1000 and release 200, the fade starts at sample
  // 800.
  int tail = n - release;
  // The decay is a time constant: after that many seconds the level is down to about 37%. Zero
  // holds it.
  float decayFactor = env.decay > 0 ? std::exp(-1.0f / (env.decay * kSampleRate)) : 1.0f;
  float gain = layer.gain, rise = gain / float(attack), level = gain;
  int i = 0;
  for (; i < std::min(attack, tail); ++i) out[i] += samples[i] * rise * float(i);
  for (; i < tail; ++i) out[i] += samples[i] * (level *= decayFactor);
  // A layer too short for its attack is still rising here, so the fade multiplies whichever of
  // rise and decay applies.
  for (; i < n; ++i) {
    float e = i < attack ? rise * float(i) : (level *= decayFactor);
    out[i] += samples[i] * e * float(n - i) / float(release);
  }
}

void addLayer(const Layer& layer, Noise& noise, std::vector<float>& scratch,
              std::vector<float>& out) {
  int first = int(std::lround(layer.start * kSampleRate));
  int n = std::max(1, int(std::lround(layer.length * kSampleRate)));
  // A layer that does not fit is dropped whole, before it draws any noise.
  if (first < 0 || first + n > int(out.size())) return;
  scratch.resize(size_t(n));
  oscillate(layer, noise, scratch.data(), n);
  filter(layer, scratch.data(), n);
  shape(layer, scratch.data(), out.data() + first, n);
}

float layersEnd(const Recipe& recipe) {
  float end = 0;
  for (const Layer& l : recipe.layers) end = std::max(end, l.start + l.length);
  return end;
}

// A cheap smooth limiter: tanh-like, exact at 0, flat beyond ±3.
float saturate(float x) {
  x = std::clamp(x, -3.0f, 3.0f);
  return x * (27 + x * x) / (27 + 9 * x * x);
}

void level(const Recipe& recipe, std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  if (peak <= 0) return;
  if (recipe.drive > 0) {
    // Scaling the peak to the drive first makes the distortion independent of how loud the layers
    // add up. Drive 3 puts the peak where the curve reaches 1; the peak is then measured again, as
    // the curve has changed it.
    float gain = recipe.drive / peak;
    peak = 0;
    for (float& s : samples) {
      s = saturate(s * gain);
      peak = std::max(peak, std::fabs(s));
    }
  }
  float scale = recipe.peak / peak;
  for (float& s : samples) s *= scale;
}

std::vector<float> mix(const Recipe& recipe, int length) {
  std::vector<float> samples(size_t(std::max(0, length)), 0.0f);
  Noise noise(recipe.seed);
  // Kept from clip to clip: the longest layer's room is found once, not paged in for each clip.
  static thread_local std::vector<float> scratch;
  for (const Layer& layer : recipe.layers) addLayer(layer, noise, scratch, samples);
  return samples;
}

}  // namespace

float Sweep::at(float progress) const {
  if (to <= 0 || from <= 0) return from;
  return from * std::pow(to / from, std::clamp(progress, 0.0f, 1.0f));
}

float Pcm::peak() const {
  float p = 0;
  for (float s : samples) p = std::max(p, std::fabs(s));
  return p;
}

Pcm render(const Recipe& recipe) {
  // Start and length are rounded separately and can both round up: 10.5 and 20.5 samples become 11
  // and 21, ending at 32 rather than 31. Without the extra sample such a layer would be dropped.
  Pcm pcm{mix(recipe, int(std::ceil(layersEnd(recipe) * kSampleRate)) + 1)};
  level(recipe, pcm.samples);
  return pcm;
}

Pcm renderLoop(const Recipe& recipe, float loopSeconds) {
  int loop = std::max(1, int(std::lround(loopSeconds * kSampleRate)));
  std::vector<float> samples =
      mix(recipe, std::max(loop, int(std::ceil(layersEnd(recipe) * kSampleRate)) + 1));
  // With a loop of 100, sample 250 lands on 50, so a long tail may wrap several times.
  for (size_t i = size_t(loop); i < samples.size(); ++i) samples[i % size_t(loop)] += samples[i];
  samples.resize(size_t(loop));
  level(recipe, samples);
  return Pcm{std::move(samples)};
}

}  // namespace eng::synth
