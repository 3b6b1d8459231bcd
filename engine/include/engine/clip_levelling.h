#pragma once
// Levels a clip by how loud it sounds rather than by its highest sample: its loudest window is set
// to a target loudness, and a look-ahead limiter pulls down the few peaks that would then pass the
// ceiling, measured between the samples as well as on them.
#include <vector>

namespace eng::synth {

struct LoudnessTarget {
  float lufs = -16;            // of the loudest window
  float windowSeconds = 0.1f;  // 3 for a loop: its short-term loudness
  float ceilingDbtp = -1;      // true peak at most
};

// A loop is only turned up or down: it is levelled to play under everything, far from any peak.
void levelClip(std::vector<float>& samples, const LoudnessTarget& target, bool loop = false);

// Gain so no sample passes `ceiling` (linear), falling ahead of each peak over about 1.5 ms and
// recovering over about 40 ms.
void limitPeaks(std::vector<float>& samples, float ceiling);

}  // namespace eng::synth
