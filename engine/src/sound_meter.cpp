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

// The weighted signal's energy in bins of `hop` samples (the last one whole only if the samples
// fill it). A loop is played `rounds` times round, the first only to settle the filters.
std::vector<double> weightedEnergy(std::span<const float> samples, size_t hop, int rounds = 1) {
  KWeighting k;
  std::vector<double> bins;
  double bin = 0;
  size_t filled = 0;
  for (int r = 0; r < rounds; ++r)
    for (float x : samples) {
      double y = k.process(x);
      if (rounds > 1 && r == 0) continue;
      bin += y * y;
      if (++filled == hop) {
        bins.push_back(bin);
        bin = 0;
        filled = 0;
      }
    }
  return bins;
}

// The same for a long sound, its two halves weighed side by side: each sample's filter waits on
// the one before, so two independent halves go twice as fast. The second half's filters settle
// over the 50 ms before it, far longer than they take to forget where they started.
std::vector<double> weightedEnergyInHalves(std::span<const float> samples, size_t hop) {
  const size_t mid = samples.size() / 2 / hop * hop;
  const size_t settle = std::min(mid, size_t(0.05 * kRate));
  if (mid < settle + hop) return weightedEnergy(samples, hop);
  KWeighting first, second;
  for (size_t i = mid - settle; i < mid; ++i) second.process(samples[i]);
  const size_t firstBins = mid / hop, secondBins = (samples.size() - mid) / hop;
  std::vector<double> bins(firstBins + secondBins, 0.0);
  for (size_t b = 0; b < secondBins; ++b) {
    double a = 0, c = 0;
    const float* x = samples.data() + b * hop;
    const float* y = samples.data() + mid + b * hop;
    if (b < firstBins) {
      for (size_t i = 0; i < hop; ++i) {
        double u = first.process(x[i]), v = second.process(y[i]);
        a += u * u;
        c += v * v;
      }
      bins[b] = a;
    } else {
      for (size_t i = 0; i < hop; ++i) {
        double v = second.process(y[i]);
        c += v * v;
      }
    }
    bins[firstBins + b] = c;
  }
  return bins;
}

float lufs(double meanSquare) {
  return meanSquare > 0 ? float(-0.691 + 10 * std::log10(meanSquare)) : kSilenceDb;
}

// Mean-square loudness of every window of `hops` bins, stepping a bin at a time, for the first
// `starts` windows (all that fit when none is given).
std::vector<float> windowLoudness(const std::vector<double>& bins, size_t hops, size_t hop,
                                  size_t starts = ~size_t(0)) {
  std::vector<float> out;
  double sum = 0;
  for (size_t b = 0; b < bins.size(); ++b) {
    sum += bins[b];
    if (b >= hops) sum -= bins[b - hops];
    if (b + 1 >= hops && out.size() < starts)
      out.push_back(lufs(std::max(0.0, sum) / double(hops * hop)));
  }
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
  // Worked a block at a time, one point between the samples and one tap at a time over the whole
  // block, so the sums run side by side. Silence either side (and after the last block) gives
  // every point all its taps.
  constexpr size_t kBlock = 256;
  const size_t blocks = (samples.size() + kBlock - 1) / kBlock;
  std::vector<float> padded(blocks * kBlock + kTaps, 0.0f);
  std::copy(samples.begin(), samples.end(), padded.begin() + kTaps / 2 - 1);
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  float sums[kBlock];
  for (size_t b = 0; b < blocks; ++b)
    for (const auto& taps : over.taps) {
      std::fill(sums, sums + kBlock, 0.0f);
      for (int k = 0; k < kTaps; ++k) {
        const float tap = taps[k];
        const float* x = padded.data() + b * kBlock + size_t(k);
        for (size_t j = 0; j < kBlock; ++j) sums[j] += tap * x[j];
      }
      float high = 0, low = 0;
      for (size_t j = 0; j < kBlock; ++j) {
        high = std::max(high, sums[j]);
        low = std::min(low, sums[j]);
      }
      peak = std::max({peak, high, -low});
    }
  return peak > 0 ? 20 * std::log10(peak) : kSilenceDb;
}

float loudestLufs(std::span<const float> samples, float windowSeconds) {
  if (samples.empty()) return kSilenceDb;
  const size_t window = std::max<size_t>(10, size_t(windowSeconds * kRate));
  if (window >= samples.size()) {  // shorter than the window: measured whole
    std::vector<double> whole = weightedEnergy(samples, samples.size());
    return lufs(whole.front() / double(samples.size()));
  }
  const size_t hop = window / 10;
  std::vector<float> levels = windowLoudness(weightedEnergyInHalves(samples, hop), 10, hop);
  return levels.empty() ? kSilenceDb : *std::max_element(levels.begin(), levels.end());
}

float loudnessRangeLu(std::span<const float> samples, bool loop) {
  const size_t hop = size_t(0.1 * kRate), hops = 30;  // 3 s windows
  if (samples.empty()) return 0;
  std::vector<float> levels;
  if (loop) {
    // Round once to settle the filters, then windows starting all through the next round and
    // running on past its seam.
    const size_t window = hop * hops;
    int rounds = 2 + int((window + samples.size() - 1) / samples.size());
    levels = windowLoudness(weightedEnergy(samples, hop, rounds), hops, hop, samples.size() / hop);
  } else {
    levels = windowLoudness(weightedEnergy(samples, hop), hops, hop);
  }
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
