// What drawing the level-30 fight costs: building a frame's draw list from the scene (the
// renderer's whole CPU share), and whole frames drawn at 1280×720 on the offscreen context
// (Mesa's software renderer here), with and without the sun's shadows (the first argument) and
// with 4 or 1 samples a pixel (the second). Frame figures report the median and the 99th
// percentile of the frames measured, the draw calls of a frame, and the CPU time of every thread
// a frame took, which holds steadier than wall time on a busy machine.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/desktop/desktop_game.h"
#include "game/options/running_settings.h"
#include "mission_under_fire.h"
#include "render/gl/gl.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kWarmUpFrames = 20;

// CPU time of every thread of the process, the software renderer's included: the work a frame
// takes, whatever else the machine is running.
double processCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void BM_BuildDrawList(benchmark::State& state) {
  auto looped = bench::missionUnderFire();
  render::DrawList list;
  for (auto _ : state) {
    render::buildDrawList(looped->engine, kWidth, kHeight, list);
    benchmark::DoNotOptimize(list.meshes.data());
  }
  state.counters["meshes"] = double(list.meshes.size());
  state.counters["batches"] = double(list.batches.size());
}
BENCHMARK(BM_BuildDrawList);

void BM_RenderedMissionFrame(benchmark::State& state) {
  std::string error;
  static auto offscreen = app::desktop::openOffscreen(kWidth, kHeight, error);
  if (!offscreen) {
    state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
    return;
  }
  app::desktop::SceneView& view = *offscreen->view;
  // The player's settings are what the view draws with.
  options::Settings settings;
  settings.display.shadowQuality = state.range(0) != 0 ? 2 : 0;
  settings.display.msaaSamples = int(state.range(1));
  options::install(settings, nullptr);
  auto looped = bench::missionUnderFire();
  const eng::Engine& engine = looped->engine;
  const platform::DrawableSize size{kWidth, kHeight, 1};
  // The static batches merge and the shaders compile on the level's first frame; the slowest
  // frame after it shows whether play still waits on a compiler.
  double firstFrame = 0, slowestWarmUp = 0;
  for (int i = 0; i < kWarmUpFrames; ++i) {
    auto start = std::chrono::steady_clock::now();
    looped->frame();
    view.draw(engine, size);
    glFinish();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (i == 0)
      firstFrame = ms;
    else
      slowestWarmUp = std::max(slowestWarmUp, ms);
  }
  std::vector<double> frames;
  const double cpuBefore = processCpuMs();
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    looped->frame();
    view.draw(engine, size);
    glFinish();  // the frame is drawn only when the renderer has finished it
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  state.counters["cpu_ms"] = (processCpuMs() - cpuBefore) / double(frames.size());
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  state.counters["first_frame_ms"] = firstFrame;
  state.counters["slowest_warm_up_ms"] = slowestWarmUp;
  state.counters["draw_calls"] = view.renderer().lastFrame().drawCalls;
  state.counters["triangles"] = view.renderer().lastFrame().triangles;
}
BENCHMARK(BM_RenderedMissionFrame)
    ->Args({1, 4})
    ->Args({0, 4})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

}  // namespace
