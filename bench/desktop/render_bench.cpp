// What drawing the level-30 fight costs: building a frame's draw list from the scene (the
// renderer's whole CPU share), and whole frames drawn at 1280×720 on the offscreen context
// (Mesa's software renderer here), with and without the sun's shadows. Frame figures report the
// median and the 99th percentile of the frames measured, and the draw calls of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/desktop/desktop_game.h"
#include "mission_under_fire.h"
#include "render/gl/gl.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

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
  view.renderer().options().shadows = state.range(0) != 0;
  auto looped = bench::missionUnderFire();
  const eng::Engine& engine = looped->engine;
  const platform::DrawableSize size{kWidth, kHeight, 1};
  view.draw(engine, size);  // the static batches merge on the first frame
  glFinish();
  std::vector<double> frames;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    looped->frame();
    view.draw(engine, size);
    glFinish();  // the frame is drawn only when the renderer has finished it
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  state.counters["draw_calls"] = view.renderer().lastFrame().drawCalls;
}
BENCHMARK(BM_RenderedMissionFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
