#include "scenes/game/environments.h"

#include "engine/physics.h"
#include "game/kit/layers.h"

namespace scenes::game {

eng::Object& buildEnvironment(eng::Engine& engine, const EnvironmentLayout& layout) {
  eng::Object& root = engine.createObject(std::string(layout.name));
  for (const Block& block : layout.blocks) {
    eng::Object& box = engine.createObject(std::string(block.kind), &root);
    box.setLayer(kit::layers::kLevel);
    box.transform().setPosition(block.centre);
    box.add<eng::BoxCollider>(block.size);
  }
  root.setActive(false);
  return root;
}

}  // namespace scenes::game
