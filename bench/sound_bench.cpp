// Start-up cost of synthesising every sound the game plays (goal: under 150 ms in all).
#include <benchmark/benchmark.h>

#include "game/sound/clip_catalogue.h"

namespace {

void BM_SynthesiseEveryClip(benchmark::State& state) {
  size_t samples = 0;
  for (auto _ : state) {
    auto clips = sound::synthesiseClips();
    samples = 0;
    for (const auto& c : clips)
      for (const auto& take : c.takes) samples += take.samples.size();
    benchmark::DoNotOptimize(clips);
  }
  state.counters["clips"] = double(sound::synthesiseClips().size());
  state.counters["seconds_of_audio"] = double(samples) / eng::synth::kSampleRate;
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond);

}  // namespace
