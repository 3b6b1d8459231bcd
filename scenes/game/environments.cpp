#include "scenes/game/environments.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/layers.h"
#include "game/kit/level_navigation.h"

namespace scenes::game {

namespace {

const Swatch* swatchOf(const EnvironmentLayout& layout, std::string_view kind) {
  for (const Swatch& swatch : layout.palette)
    if (swatch.kind == kind) return &swatch;
  return nullptr;
}

}  // namespace

eng::Object& buildEnvironment(eng::Engine& engine, const EnvironmentLayout& layout) {
  eng::Object& root = engine.createObject(std::string(layout.name));
  root.setActive(false);  // level setup switches on the one a level plays in
  root.add<kit::LevelNavigation>();
  for (const Block& block : layout.blocks) {
    eng::Object& box = engine.createObject(std::string(block.kind), &root);
    box.setLayer(kit::layers::kLevel);
    box.transform().setPosition(block.centre);
    box.add<eng::BoxCollider>(block.size);
    auto& look = box.add<eng::MeshRenderer>();
    look.size = block.size;
    if (const Swatch* swatch = swatchOf(layout, block.kind)) {
      look.color = swatch->color;
      look.material = std::string(swatch->material);
    }
  }
  return root;
}

}  // namespace scenes::game
