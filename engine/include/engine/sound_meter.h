#pragma once
// Measures of a sound as a sound designer reads them off a meter: its true peak (between the
// samples as well as on them), its loudness as the ear weighs it (K-weighted, in LUFS), how much
// that loudness moves over time, and its spectrum in third-octave bands, so two sounds can be
// told apart by number. Mono samples at the synthesiser's rate.
#include <array>
#include <span>

namespace eng::meter {

// The highest level reached between the samples as well as on them (4x oversampled), in dB
// relative to full scale (dBTP). Silence reads -200.
float truePeakDb(std::span<const float> samples);

// K-weighted loudness of the loudest window of `windowSeconds` (hop a tenth of it), in LUFS.
// A clip shorter than the window is measured whole.
float loudestLufs(std::span<const float> samples, float windowSeconds = 0.1f);

// The spread of a sound's short-term (3 s) loudness, in LU: the 10th to 95th percentile of the
// windows above a relative gate, as a loudness-range meter reads it. A loop is measured round
// its seam, as it plays.
float loudnessRangeLu(std::span<const float> samples, bool loop = false);

// Third-octave bands from 25 Hz to 16 kHz.
inline constexpr int kBands = 29;
using Spectrum = std::array<float, kBands>;  // dB relative to the sound's whole energy
float bandCentreHz(int band);
Spectrum thirdOctaveSpectrum(std::span<const float> samples);

// How far apart two sounds' spectral shapes lie: the root-mean-square difference of their band
// levels in dB, loudness set aside (each spectrum is relative to its own energy) and bands more
// than 60 dB under a sound's energy read as 60 dB under, so silence in both does not count.
float spectralDistanceDb(const Spectrum& a, const Spectrum& b);

}  // namespace eng::meter
