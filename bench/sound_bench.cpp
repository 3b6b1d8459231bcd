// Start-up cost of synthesising every sound the game plays (goal: under 150 ms in all), what the
// meters cost over all of it, and the mixer's cost on the sound device's thread in a firefight.
#include <benchmark/benchmark.h>

#include "engine/sound_meter.h"
#include "game/profile/weapon_catalogue.h"
#include "game/sound/clip_names.h"
#include "game/sound/mix_setup.h"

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

// True peak (4x oversampled), loudest 100 ms and third-octave spectrum of every take.
void BM_MeasureEveryClip(benchmark::State& state) {
  const auto clips = sound::synthesiseClips();
  for (auto _ : state)
    for (const auto& c : clips)
      for (const auto& take : c.takes) {
        benchmark::DoNotOptimize(eng::meter::truePeakDb(take.samples));
        benchmark::DoNotOptimize(eng::meter::loudestLufs(take.samples));
        benchmark::DoNotOptimize(eng::meter::thirdOctaveSpectrum(take.samples));
      }
}
BENCHMARK(BM_MeasureEveryClip)->Unit(benchmark::kMillisecond);

// One second of the master: the music, every automatic weapon firing at 750 rounds a minute in
// the forest's room, and a grenade, about 40 voices at once with the limiter working.
void BM_MixFirefightSecond(benchmark::State& state) {
  eng::Mixer mixer(eng::synth::kSampleRate);
  for (auto& [name, clip] : sound::mixerClips(sound::synthesiseClips()))
    mixer.addClip(name, std::move(clip));
  sound::setUpMix(mixer);
  mixer.setRoom({2.0f, 0.32f, 0.65f, 0, 0});
  std::vector<float> out(2 * eng::synth::kSampleRate / 25);
  for (auto _ : state) {
    eng::SoundRequest music;
    music.clip = std::string(sound::clips::kMenuMusic);
    music.loop = true;
    std::vector<eng::VoiceId> voices = {mixer.play(music)};
    for (int tick = 0; tick < 25; ++tick) {  // 40 ms each
      for (const auto& w : profile::allWeapons()) {
        eng::SoundRequest shot;
        shot.clip = sound::clips::shot(w.name);
        shot.position = eng::Vec3{1, 0, 2};
        if (w.number <= 5 && tick % 2 == 0) voices.push_back(mixer.play(shot));
      }
      if (tick == 5) {
        eng::SoundRequest blast;
        blast.clip = std::string(sound::clips::kExplosion);
        voices.push_back(mixer.play(blast));
      }
      mixer.render(out.data(), int(out.size() / 2));
    }
    state.counters["voices"] = double(mixer.voices());
    for (eng::VoiceId v : voices) mixer.stop(v);
  }
}
BENCHMARK(BM_MixFirefightSecond)->Unit(benchmark::kMillisecond);

}  // namespace
