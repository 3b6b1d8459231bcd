#include "scenes/game/environments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/physics.h"
#include "engine/render.h"
#include "game/kit/layers.h"
#include "game/kit/level_navigation.h"
#include "game/sound/environment_sounds.h"
#include "game/sound/music_loop.h"

namespace scenes::game {

namespace {

// Sodium street lighting: orange, reaching across a street.
constexpr eng::Color kSodium{1.0f, 0.62f, 0.25f, 1};
constexpr float kLampRange = 16;
constexpr float kLampIntensity = 2.2f;
constexpr eng::Vec3 kLampHead{0.6f, 0.25f, 0.6f};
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

// A number in [0, 1) from where a block stands and a salt, the same for the same place.
float placeHash(const Block& block, float salt) {
  const float v = std::sin(block.centre.x * 12.9898f + block.centre.z * 78.233f + salt * 37.719f);
  return v * 43758.547f - std::floor(v * 43758.547f);
}

// The shapes a tree takes: a fir's three narrowing tiers, a pine's tall bare trunk under two small
// tiers, a broadleaf's round crown with a second lobe to one side. Each crown is a ball: where
// up is its centre's height, width its breadth and tall its height, all shares of the tree's
// height, and out how far it stands off the trunk's line.
struct Crown {
  float up, width, tall, out;
};
struct TreeShape {
  float trunk;  // the share of the tree's height its trunk shows, up into the crowns
  eng::Color leaves;
  std::vector<Crown> crowns;
};
const TreeShape kTreeShapes[] = {
    {0.92f,
     {0.16f, 0.30f, 0.12f, 1},
     {{0.45f, 0.55f, 0.32f, 0}, {0.66f, 0.42f, 0.26f, 0}, {0.84f, 0.26f, 0.2f, 0}}},
    {0.95f, {0.14f, 0.26f, 0.11f, 1}, {{0.74f, 0.34f, 0.22f, 0}, {0.9f, 0.2f, 0.16f, 0}}},
    {0.7f, {0.24f, 0.36f, 0.13f, 1}, {{0.62f, 0.62f, 0.46f, 0}, {0.72f, 0.36f, 0.3f, 0.16f}}},
};

// A tree: the block's box stays its trunk for collisions, drawn as the foot of a round trunk of
// bark; above it the rest of the trunk and the crowns lean together a few degrees, each tree its
// own shape, size and lean by where it stands, so a wood is not a row of copies. Decoration, so
// nothing collides with it.
void dressTree(eng::Engine& engine, eng::Object& trunk, eng::MeshRenderer& look,
               const Block& block) {
  constexpr float kFoot = 0.25f;  // the share of the trunk below the lean
  const float height = block.size.y;
  const eng::Vec3 girth{block.size.x * 0.7f, 0, block.size.z * 0.7f};
  look.shape = eng::MeshRenderer::Shape::Cylinder;
  look.size = {girth.x, height * kFoot, girth.z};
  look.center = {0, -height * (1 - kFoot) / 2, 0};

  const TreeShape& shape =
      kTreeShapes[std::min<size_t>(size_t(placeHash(block, 1) * 3), std::size(kTreeShapes) - 1)];
  const float grow = 0.8f + 0.35f * placeHash(block, 2);
  const float lean = 7 * placeHash(block, 3), towards = 360 * placeHash(block, 4);
  const float side = placeHash(block, 5) < 0.5f ? -1.f : 1.f;

  eng::Object& stem = engine.createObject("Stem", &trunk);
  stem.transform().setLocalPosition({0, height * (kFoot - 0.5f), 0});
  stem.transform().setLocalEulerAngles({lean, towards, 0});
  const float rest = height * (shape.trunk - kFoot);
  auto& wood = stem.add<eng::MeshRenderer>();
  wood.shape = eng::MeshRenderer::Shape::Cylinder;
  wood.size = {girth.x * 0.85f, rest, girth.z * 0.85f};
  wood.center = {0, rest / 2, 0};
  wood.color = look.color;
  wood.material = look.material;
  wood.isStatic = true;
  for (const Crown& c : shape.crowns) {
    eng::Object& crown = engine.createObject("Crown", &stem);
    crown.transform().setLocalPosition({side * height * c.out * grow, height * (c.up - kFoot), 0});
    auto& leaves = crown.add<eng::MeshRenderer>();
    leaves.shape = eng::MeshRenderer::Shape::Sphere;
    const float width = height * c.width * grow;
    leaves.size = {width, height * c.tall * (0.9f + 0.2f * grow), width};
    leaves.color = shape.leaves;
    leaves.material = "Foliage";
    leaves.isStatic = true;
  }
}

// A bush: a rounded clump of leaves a little fuller than its box, sunk into the ground.
void dressBush(eng::MeshRenderer& look, const Block& block) {
  look.shape = eng::MeshRenderer::Shape::Sphere;
  look.size = {block.size.x * 1.15f, block.size.y * 1.25f, block.size.z * 1.15f};
  look.center = {0, -block.size.y * 0.15f, 0};
}

// A reed bed: four thin stalks of different heights splaying from one root, in place of the
// box its collider keeps; decoration, so nothing collides with the outer three.
void dressReeds(eng::Engine& engine, eng::Object& bed, eng::MeshRenderer& look,
                const Block& block) {
  const float height = block.size.y, thin = block.size.x * 0.24f;
  look.size = {thin, height, thin};
  const float turn = 360 * placeHash(block, 6);
  // Each outer stalk's height as a share of the bed's, how far it splays and which way.
  constexpr struct {
    float tall, splay, turn;
  } kStalks[] = {{0.75f, 12, 0}, {0.88f, 9, 130}, {0.62f, 16, 240}};
  for (const auto& stalk : kStalks) {
    eng::Object& reed = engine.createObject("Stalk", &bed);
    reed.transform().setLocalPosition({0, -height / 2, 0});
    reed.transform().setLocalEulerAngles({stalk.splay, turn + stalk.turn, 0});
    auto& leaves = reed.add<eng::MeshRenderer>();
    leaves.size = {thin, height * stalk.tall, thin};
    leaves.center = {0, height * stalk.tall / 2, 0};
    leaves.color = {look.color.r * 1.1f, look.color.g * 1.05f, look.color.b * 0.9f, 1};
    leaves.material = look.material;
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
  if (swatch && swatch->dressing == Swatch::Dressing::Reeds)
    return {block.centre, block.size, kit::layers::kFoliage};
  if (!swatch || swatch->dressing != Swatch::Dressing::Water) return {block.centre, block.size};
  return {block.centre + eng::Vec3{0, (kWaterWall - block.size.y) / 2, 0},
          {block.size.x, kWaterWall, block.size.z},
          kit::layers::kWater};
}

eng::Object& buildEnvironment(eng::Engine& engine, const EnvironmentLayout& layout) {
  eng::Object& root = engine.createObject(std::string(layout.name));
  root.setActive(false);  // level setup switches on the one a level plays in
  root.add<kit::LevelNavigation>();
  // Its sun and sky light come on with it.
  root.add<eng::SceneLight>().lighting = layout.lighting;
  // And its ambience and the room its shots ring in.
  if (const sound::EnvironmentSound* heard = sound::environmentSound(layout.name)) {
    root.add<eng::AudioSource>().clip = eng::AudioClip{std::string(heard->ambience)};
    root.add<sound::MusicLoop>();
    root.add<sound::RoomAcoustics>().environment = std::string(layout.name);
  }
  for (const Block& block : layout.blocks) {
    eng::Object& box = engine.createObject(std::string(block.kind), &root);
    const BlockCollider solid = colliderOf(layout, block);
    box.setLayer(solid.layer);
    box.transform().setPosition(block.centre);
    auto& collider = box.add<eng::BoxCollider>(solid.size, solid.centre - block.centre);
    if (solid.layer != kit::layers::kLevel) collider.setCollidesWith(kit::layers::kWalkers);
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
    if (swatch->dressing == Swatch::Dressing::Bush) dressBush(look, block);
    if (swatch->dressing == Swatch::Dressing::Reeds) dressReeds(engine, box, look, block);
  }
  return root;
}

}  // namespace scenes::game
