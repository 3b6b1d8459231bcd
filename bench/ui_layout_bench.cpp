// What the interface's layout costs: laying out the menu scene's main menu with the balance bar
// (the renderer does this once a frame), and one tap's hit test, at 1920x1080.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "scenes/scenes.h"

namespace {

constexpr eng::Vec2 kWindow{1920, 1080};

struct MenuScene {
  eng::Engine engine;
  MenuScene() {
    scenes::registerAll(engine.scenes());
    engine.scenes().load(scenes::kMainMenu);
    engine.applySceneLoad();
    engine.runFrame(1.0 / 60);
    engine.findByPath("Canvas/firstTimePanel/CollectButton")->get<eng::Button>()->press();
  }
};

void BM_LayoutMenu(benchmark::State& state) {
  MenuScene menu;
  size_t elements = 0;
  for (auto _ : state) {
    auto laidOut = eng::layoutUi(menu.engine, kWindow);
    elements = laidOut.size();
    benchmark::DoNotOptimize(laidOut.data());
  }
  state.counters["elements"] = static_cast<double>(elements);
}
BENCHMARK(BM_LayoutMenu);

void BM_TapMenu(benchmark::State& state) {
  MenuScene menu;
  for (auto _ : state) benchmark::DoNotOptimize(eng::buttonAt(menu.engine, kWindow, {690, 390}));
}
BENCHMARK(BM_TapMenu);

}  // namespace
