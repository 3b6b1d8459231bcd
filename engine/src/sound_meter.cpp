#include "engine/sound_meter.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "engine/synth.h"

namespace eng::meter {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = synth::kSampleRate;
constexpr float kSilenceDb = -200;

float decibels(double power) {
  return power > 0 ? float(10 * std::log10(power)) : kSilenceDb;
}

// A two-pole, two-zero section, run in double so a quiet tail keeps its precision.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double process(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The ear's weighting for loudness: a high shelf for the head's effect on sound from ahead, then
// a high-pass that discounts the lowest rumble, both made for the synthesiser's rate.
class KWeighting {
 public:
  KWeighting() {
    {
      const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
      double k = std::tan(kPi * f0 / kRate);
      double vh = std::pow(10.0, gainDb / 20), vb = std::pow(vh, 0.4996667741545416);
      double a0 = 1 + k / q + k * k;
      shelf_ = {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }
    {
      const double f0 = 38.13547087602444, q = 0.5003270373238773;
      double k = std::tan(kPi * f0 / kRate);
      double a0 = 1 + k / q + k * k;
      highPass_ = {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    }
  }
  double process(double x) { return highPass_.process(shelf_.process(x)); }

 private:
  Biquad shelf_{}, highPass_{};
};

// The weighted signal's energy, squared sample by sample.
std::vector<double> weightedPower(std::span<const float> samples) {
  KWeighting k;
  std::vector<double> power(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    double y = k.process(samples[i]);
    power[i] = y * y;
  }
  return power;
}

float lufs(double meanSquare) {
  return meanSquare > 0 ? float(-0.691 + 10 * std::log10(meanSquare)) : kSilenceDb;
}

// Mean-square loudness of every window of `window` samples stepping by `hop`, over a running sum.
std::vector<float> windowLoudness(const std::vector<double>& power, size_t window, size_t hop,
                                  size_t starts) {
  std::vector<double> sum(power.size() + 1, 0.0);
  for (size_t i = 0; i < power.size(); ++i) sum[i + 1] = sum[i] + power[i];
  std::vector<float> out;
  for (size_t s = 0; s < starts; s += hop)
    out.push_back(lufs((sum[s + window] - sum[s]) / double(window)));
  return out;
}

// Interpolation taps for the three points between each pair of samples at 4x: a windowed sinc.
constexpr int kTaps = 16;
struct Oversampler {
  float taps[3][kTaps];
  Oversampler() {
    for (int p = 1; p <= 3; ++p)
      for (int k = 0; k < kTaps; ++k) {
        double t = double(k - kTaps / 2 + 1) - p / 4.0;  // offset of sample k from the point
        double sinc = std::fabs(t) < 1e-9 ? 1 : std::sin(kPi * t) / (kPi * t);
        double x = t / (kTaps / 2 + 0.5);  // -1 to 1 across the taps
        double window = 0.42 + 0.5 * std::cos(kPi * x) + 0.08 * std::cos(2 * kPi * x);  // Blackman
        taps[p - 1][k] = float(sinc * window);
      }
  }
};

void fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> step = std::polar(1.0, -2 * kPi / double(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (size_t j = 0; j < len / 2; ++j, w *= step) {
        std::complex<double> u = a[i + j], v = a[i + j + len / 2] * w;
        a[i + j] = u + v;
        a[i + j + len / 2] = u - v;
      }
    }
  }
}

}  // namespace

float truePeakDb(std::span<const float> samples) {
  static const Oversampler over;
  const int n = int(samples.size());
  float peak = 0;
  for (int i = 0; i < n; ++i) {
    peak = std::max(peak, std::fabs(samples[size_t(i)]));
    // The three points between sample i and i + 1, from the taps around them.
    const int first = i - kTaps / 2 + 1;
    for (const auto& taps : over.taps) {
      float v = 0;
      for (int k = 0; k < kTaps; ++k) {
        int at = first + k;
        if (at >= 0 && at < n) v += taps[k] * samples[size_t(at)];
      }
      peak = std::max(peak, std::fabs(v));
    }
  }
  return peak > 0 ? 20 * std::log10(peak) : kSilenceDb;
}

float loudestLufs(std::span<const float> samples, float windowSeconds) {
  if (samples.empty()) return kSilenceDb;
  std::vector<double> power = weightedPower(samples);
  size_t window = std::min(power.size(), std::max<size_t>(1, size_t(windowSeconds * kRate)));
  std::vector<float> levels =
      windowLoudness(power, window, std::max<size_t>(1, window / 10), power.size() - window + 1);
  return *std::max_element(levels.begin(), levels.end());
}

float loudnessRangeLu(std::span<const float> samples, bool loop) {
  const size_t window = size_t(3 * kRate), hop = size_t(0.1 * kRate);
  if (samples.empty()) return 0;
  std::vector<double> power;
  size_t starts = 0;
  if (loop) {
    // Twice round, the first to settle the filters, then the windows start through the second
    // and run on past its seam.
    std::vector<float> played;
    size_t rounds = 2 + (window + samples.size() - 1) / samples.size();
    for (size_t r = 0; r < rounds; ++r) played.insert(played.end(), samples.begin(), samples.end());
    power = weightedPower(played);
    power.erase(power.begin(), power.begin() + std::ptrdiff_t(samples.size()));
    starts = samples.size();
  } else {
    power = weightedPower(samples);
    if (power.size() < window) return 0;
    starts = power.size() - window + 1;
  }
  std::vector<float> levels = windowLoudness(power, window, hop, starts);
  std::vector<float> gated;
  double sum = 0;
  for (float l : levels)
    if (l > -70) {
      gated.push_back(l);
      sum += std::pow(10.0, (l + 0.691) / 10);
    }
  if (gated.empty()) return 0;
  const float relativeGate = lufs(sum / double(gated.size())) - 20;
  std::erase_if(gated, [&](float l) { return l < relativeGate; });
  std::sort(gated.begin(), gated.end());
  auto percentile = [&](double p) {
    return gated[size_t(std::lround(p * double(gated.size() - 1)))];
  };
  return percentile(0.95) - percentile(0.10);
}

float bandCentreHz(int band) {
  return float(1000 * std::pow(10.0, double(band - 16) / 10));
}

Spectrum thirdOctaveSpectrum(std::span<const float> samples) {
  size_t n = 1 << 15;
  while (n < samples.size()) n <<= 1;
  std::vector<std::complex<double>> bins(n);
  for (size_t i = 0; i < samples.size(); ++i) bins[i] = samples[i];
  fft(bins);
  Spectrum spectrum;
  std::array<double, kBands> power{};
  double total = 0;
  for (size_t b = 1; b < n / 2; ++b) {
    double hz = double(b) * kRate / double(n), p = std::norm(bins[b]);
    total += p;
    int band = int(std::floor(10 * std::log10(hz / 1000) + 16 + 0.5));
    if (band >= 0 && band < kBands) power[size_t(band)] += p;
  }
  for (int b = 0; b < kBands; ++b)
    spectrum[size_t(b)] = total > 0 ? std::max(-60.0f, decibels(power[size_t(b)] / total)) : -60.0f;
  return spectrum;
}

float spectralDistanceDb(const Spectrum& a, const Spectrum& b) {
  double sum = 0;
  for (int i = 0; i < kBands; ++i) {
    double d = a[size_t(i)] - b[size_t(i)];
    sum += d * d;
  }
  return float(std::sqrt(sum / kBands));
}

}  // namespace eng::meter
