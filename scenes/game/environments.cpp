#include "scenes/game/environments.h"

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/layers.h"
#include "game/kit/level_navigation.h"

namespace scenes::game {

namespace {

// Sodium street lighting: orange, reaching across a street.
constexpr eng::Color kSodium{1.0f, 0.62f, 0.25f, 1};
constexpr float kLampRange = 16;
constexpr float kLampIntensity = 2.2f;
constexpr eng::Vec3 kLampHead{0.6f, 0.25f, 0.6f};

const Swatch* swatchOf(const EnvironmentLayout& layout, std::string_view kind) {
  for (const Swatch& swatch : layout.palette)
    if (swatch.kind == kind) return &swatch;
  return nullptr;
}

// A glowing head and its light on top of a lamp post; decoration, so nothing collides with it.
void addLamp(eng::Engine& engine, eng::Object& post, const Block& block) {
  eng::Object& head = engine.createObject("LampHead", &post);
  head.transform().setLocalPosition({0, block.size.y / 2 + kLampHead.y / 2, 0});
  auto& look = head.add<eng::MeshRenderer>();
  look.size = kLampHead;
  look.color = kSodium;
  look.material = "Lamp";
  look.isStatic = true;
  auto& light = head.add<eng::PointLight>();
  light.color = kSodium;
  light.range = kLampRange;
  light.intensity = kLampIntensity;
}

}  // namespace

eng::Object& buildEnvironment(eng::Engine& engine, const EnvironmentLayout& layout) {
  eng::Object& root = engine.createObject(std::string(layout.name));
  root.setActive(false);  // level setup switches on the one a level plays in
  root.add<kit::LevelNavigation>();
  // Its sun and sky light come on with it.
  root.add<eng::SceneLight>().lighting = layout.lighting;
  for (const Block& block : layout.blocks) {
    eng::Object& box = engine.createObject(std::string(block.kind), &root);
    box.setLayer(kit::layers::kLevel);
    box.transform().setPosition(block.centre);
    box.add<eng::BoxCollider>(block.size);
    auto& look = box.add<eng::MeshRenderer>();
    look.size = block.size;
    look.isStatic = true;
    look.castsShadows = block.kind != "Ground";
    const Swatch* swatch = swatchOf(layout, block.kind);
    if (!swatch) continue;
    look.color = swatch->color;
    look.material = std::string(swatch->material);
    if (swatch->lamp) addLamp(engine, box, block);
  }
  return root;
}

}  // namespace scenes::game
