// The navigation mesh's bake, once per environment: the cost a level pays the first time a
// soldier asks for its walkable ground (the mission scene bakes only the environment it plays).
// Items are boxes; the counter shows how many polygons the bake gave.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/kit/nav_mesh.h"
#include "scenes/game/environment_layouts.h"

namespace {

std::vector<kit::NavBox> boxesOf(const scenes::game::EnvironmentLayout& layout) {
  std::vector<kit::NavBox> boxes;
  for (const scenes::game::Block& b : layout.blocks) boxes.push_back({b.centre, b.size});
  return boxes;
}

void BM_NavMeshBake(benchmark::State& state) {
  const auto& layout = scenes::game::environmentLayouts().at(state.range(0));
  state.SetLabel(std::string(layout.name));
  const std::vector<kit::NavBox> boxes = boxesOf(layout);
  int polygons = 0;
  for (auto _ : state) {
    kit::NavMesh mesh(boxes);
    polygons = mesh.polygonCount();
    benchmark::DoNotOptimize(polygons);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(boxes.size()));
  state.counters["boxes"] = static_cast<double>(boxes.size());
  state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavMeshBake)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
