#include "scenes/game/environments.h"

#include <cmath>
#include <cstdint>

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
constexpr eng::Color kLeaves{0.16f, 0.30f, 0.12f, 1};
// Open water's wall rises higher than a jump reaches, from the ground or from a step beside it.
constexpr float kWaterWall = 6;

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

// A tree: the block's box stays its trunk for collisions, drawn as a round trunk of bark under
// a crown of leaves in three tiers, narrowing upwards; decoration, so nothing collides with it.
void dressTree(eng::Engine& engine, eng::Object& trunk, eng::MeshRenderer& look,
               const Block& block) {
  look.shape = eng::MeshRenderer::Shape::Cylinder;
  look.size = {block.size.x * 0.7f, block.size.y, block.size.z * 0.7f};
  const float height = block.size.y;
  // A little variety by where it stands, so a wood is not a row of copies.
  const float grow =
      0.85f + 0.3f * std::fabs(std::sin(block.centre.x * 12.9898f + block.centre.z * 78.233f));
  constexpr struct {
    float up, width, tall;
  } kTiers[] = {{0.45f, 0.55f, 0.32f}, {0.66f, 0.42f, 0.26f}, {0.84f, 0.26f, 0.2f}};
  for (const auto& tier : kTiers) {
    eng::Object& crown = engine.createObject("Crown", &trunk);
    crown.transform().setLocalPosition({0, height * (tier.up - 0.5f), 0});
    auto& leaves = crown.add<eng::MeshRenderer>();
    leaves.shape = eng::MeshRenderer::Shape::Sphere;
    const float width = height * tier.width * grow;
    leaves.size = {width, height * tier.tall, width};
    leaves.color = kLeaves;
    leaves.material = "Foliage";
    leaves.isStatic = true;
  }
}

// One of the swatch's colours for a block, the same for the same place every time.
eng::Color colorFor(const Swatch& swatch, const Block& block) {
  if (swatch.colors.empty()) return swatch.color;
  const auto cell = static_cast<uint32_t>(
      std::lround(block.centre.x * 3 + block.centre.z * 7 + block.centre.y * 11) + 100000);
  return swatch.colors[(cell * 2654435761u >> 16) % swatch.colors.size()];
}

}  // namespace

BlockCollider colliderOf(const EnvironmentLayout& layout, const Block& block) {
  const Swatch* swatch = swatchOf(layout, block.kind);
  if (!swatch || swatch->dressing != Swatch::Dressing::Water) return {block.centre, block.size};
  return {block.centre + eng::Vec3{0, (kWaterWall - block.size.y) / 2, 0},
          {block.size.x, kWaterWall, block.size.z},
          true};
}

eng::Object& buildEnvironment(eng::Engine& engine, const EnvironmentLayout& layout) {
  eng::Object& root = engine.createObject(std::string(layout.name));
  root.setActive(false);  // level setup switches on the one a level plays in
  root.add<kit::LevelNavigation>();
  // Its sun and sky light come on with it.
  root.add<eng::SceneLight>().lighting = layout.lighting;
  for (const Block& block : layout.blocks) {
    eng::Object& box = engine.createObject(std::string(block.kind), &root);
    const BlockCollider solid = colliderOf(layout, block);
    box.setLayer(solid.water ? kit::layers::kWater : kit::layers::kLevel);
    box.transform().setPosition(block.centre);
    auto& collider = box.add<eng::BoxCollider>(solid.size, solid.centre - block.centre);
    if (solid.water) collider.setCollidesWith(kit::layers::kWalkers);
    auto& look = box.add<eng::MeshRenderer>();
    look.size = block.size;
    look.isStatic = true;
    look.castsShadows = block.kind != "Ground";
    const Swatch* swatch = swatchOf(layout, block.kind);
    if (!swatch) continue;
    look.color = colorFor(*swatch, block);
    look.material = std::string(swatch->material);
    look.corrugated = swatch->dressing == Swatch::Dressing::Corrugated;
    if (swatch->dressing == Swatch::Dressing::Lamp) addLamp(engine, box, block);
    if (swatch->dressing == Swatch::Dressing::Tree) dressTree(engine, box, look, block);
  }
  return root;
}

}  // namespace scenes::game
