// What a scene becomes as a frame's draw list, without a GPU: static meshes grouped per root and
// layer, moving ones apart, capsules as balls and a cylinder, the cameras that a clearing camera
// leaves, the nearest lights, particles of the world but not of the interface, and the material
// patterns a level may draw.
#include "render/draw_list.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "engine/render.h"
#include "render/materials.h"

namespace render {
namespace {

using Shape = eng::MeshRenderer::Shape;

eng::MeshRenderer& mesh(eng::Engine& engine, eng::Object* parent, bool isStatic,
                        Shape shape = Shape::Box, int layer = 0) {
  eng::Object& o = engine.createObject("Mesh", parent);
  o.setLayer(layer);
  auto& look = o.add<eng::MeshRenderer>();
  look.shape = shape;
  look.isStatic = isStatic;
  return look;
}

eng::Camera& camera(eng::Engine& engine, int depth, eng::Camera::ClearMode clear) {
  auto& c = engine.createObject("Camera").add<eng::Camera>();
  c.depth = depth;
  c.clearMode = clear;
  return c;
}

TEST(DrawList, StaticMeshesBatchByRootAndLayerAndMovingOnesStayApart) {
  eng::Engine engine;
  eng::Object& level = engine.createObject("Level");
  for (int i = 0; i < 5; ++i) mesh(engine, &level, true);
  mesh(engine, &level, true, Shape::Box, 3);  // another layer: its own batch
  eng::Object& other = engine.createObject("OtherLevel");
  for (int i = 0; i < 2; ++i) mesh(engine, &other, true);
  mesh(engine, &level, false);  // moves: never merged
  eng::Object& hidden = engine.createObject("Hidden", &level);
  hidden.setActive(false);
  mesh(engine, &hidden, true);
  mesh(engine, &hidden, false);

  DrawList list;
  buildDrawList(engine, 1280, 720, list);
  ASSERT_EQ(list.batches.size(), 3u);
  std::multiset<size_t> sizes;
  for (const auto& b : list.batches) sizes.insert(b.items.size());
  EXPECT_EQ(sizes, (std::multiset<size_t>{1, 2, 5}));
  EXPECT_EQ(list.meshes.size(), 1u);

  // Built again into the same list, nothing doubles; a new static mesh changes its batch's
  // signature (the GPU side merges it anew) and leaves the other batches' alone.
  std::map<uint64_t, uint64_t> before;
  for (const auto& b : list.batches) before[b.key * 64 + b.layerBit] = b.signature;
  mesh(engine, &other, true).size = {2, 1, 1};
  buildDrawList(engine, 1280, 720, list);
  ASSERT_EQ(list.batches.size(), 3u);
  EXPECT_EQ(list.meshes.size(), 1u);
  int changed = 0;
  for (const auto& b : list.batches) changed += before[b.key * 64 + b.layerBit] != b.signature;
  EXPECT_EQ(changed, 1);
}

TEST(DrawList, ACapsuleIsTwoBallsAndACylinderAndAShortOneOnlyBalls) {
  struct Case {
    eng::Vec3 size;
    size_t spheres, cylinders;
  };
  for (const Case& c : {Case{{0.5f, 1.8f, 0.5f}, 2, 1}, Case{{0.5f, 0.5f, 0.5f}, 2, 0}}) {
    eng::Engine engine;
    mesh(engine, nullptr, false, Shape::Capsule).size = c.size;
    DrawList list;
    buildDrawList(engine, 640, 480, list);
    size_t spheres = 0, cylinders = 0;
    for (const auto& item : list.meshes) {
      spheres += item.shape == Shape::Sphere;
      cylinders += item.shape == Shape::Cylinder;
    }
    EXPECT_EQ(spheres, c.spheres) << c.size.y;
    EXPECT_EQ(cylinders, c.cylinders) << c.size.y;
  }
}

// The weapon's camera draws over the player's; a camera that clears the frame after them hides
// both. Each keeps its own mask and fog.
TEST(DrawList, ACameraThatClearsHidesTheCamerasDrawnBeforeIt) {
  eng::Engine engine;
  auto& world = camera(engine, 0, eng::Camera::ClearMode::Skybox);
  world.cullingMask = 0xFF;
  auto& weapon = camera(engine, 1, eng::Camera::ClearMode::DepthOnly);
  weapon.cullingMask = 0x100;
  weapon.fog = false;
  DrawList list;
  buildDrawList(engine, 1280, 720, list);
  ASSERT_EQ(list.cameras.size(), 2u);
  EXPECT_EQ(list.cameras[0].cullingMask, 0xFFu);
  EXPECT_TRUE(list.cameras[0].fog);
  EXPECT_EQ(list.cameras[1].cullingMask, 0x100u);
  EXPECT_FALSE(list.cameras[1].fog);

  camera(engine, 2, eng::Camera::ClearMode::SolidColor).cullingMask = 0x7;  // the kill cam
  buildDrawList(engine, 1280, 720, list);
  ASSERT_EQ(list.cameras.size(), 1u);
  EXPECT_EQ(list.cameras[0].cullingMask, 0x7u);
}

TEST(DrawList, OnlyTheLightsNearestTheEyeAreKept) {
  eng::Engine engine;
  camera(engine, 0, eng::Camera::ClearMode::Skybox);  // at the origin
  const size_t count = DrawList::kMaxLights + 3;
  for (size_t i = 0; i < count; ++i) {
    eng::Object& lamp = engine.createObject("Lamp");
    // Farthest first, so keeping the first ones found would keep the wrong ones.
    lamp.transform().setPosition({float(count - i) * 10, 0, 0});
    lamp.add<eng::PointLight>().range = 5;
  }
  DrawList list;
  buildDrawList(engine, 1280, 720, list);
  ASSERT_EQ(list.lights.size(), DrawList::kMaxLights);
  for (const auto& light : list.lights)
    EXPECT_LE(light.position.x, float(DrawList::kMaxLights) * 10);
}

TEST(DrawList, WhatCastsNoShadowIsMarked) {
  eng::Engine engine;
  eng::Object& level = engine.createObject("Level");
  mesh(engine, &level, true).castsShadows = false;
  mesh(engine, &level, true);
  DrawList list;
  buildDrawList(engine, 1280, 720, list);
  ASSERT_EQ(list.batches.size(), 1u);
  ASSERT_EQ(list.batches[0].items.size(), 2u);
  EXPECT_FALSE(list.batches[0].items[0].castsShadows);
  EXPECT_TRUE(list.batches[0].items[1].castsShadows);
}

eng::ParticleEffect& sparks(eng::Object& object) {
  auto& effect = object.add<eng::ParticleEffect>();
  effect.useGameTime = false;
  effect.burst = 3;
  effect.simulate(0.1f, false);
  return effect;
}

// The world's particles are drawn in the world; a canvas's (the level-complete confetti) are the
// interface's, in its reference units, and would be giant flakes at the world's origin here.
TEST(DrawList, ParticlesUnderACanvasAreLeftToTheInterface) {
  eng::Engine engine;
  sparks(engine.createObject("Sparks"));
  eng::Object& canvas = engine.createObject("Canvas");
  canvas.add<eng::Canvas>();
  eng::Object& panel = engine.createObject("Panel", &canvas);
  ASSERT_EQ(sparks(engine.createObject("Confetti", &panel)).particles().size(), 3u);
  DrawList list;
  buildDrawList(engine, 1280, 720, list);
  EXPECT_EQ(list.particles.size(), 3u);
}

// The patterns a level may draw, the hidden meshes' included (a weapon not in hand), are known
// from its first frame; one that is destroyed is still counted until the level changes, and a
// new level counts only its own.
TEST(DrawList, ThePatternsALevelMayDrawIncludeItsHiddenMeshes) {
  auto bit = [](Pattern p) { return 1u << unsigned(p); };
  eng::Engine engine;
  eng::Object& level = engine.createObject("Level");
  mesh(engine, &level, true).material = "Brick";
  eng::Object& holster = engine.createObject("Holster");
  holster.setActive(false);
  mesh(engine, &holster, false).material = "Metal";
  eng::MeshRenderer& puddle = mesh(engine, nullptr, false);
  puddle.material = "Water";

  DrawList list;
  buildDrawList(engine, 1280, 720, list);
  EXPECT_EQ(list.patterns, bit(Pattern::Brick) | bit(Pattern::Metal) | bit(Pattern::Water));

  engine.destroy(puddle.object());
  buildDrawList(engine, 1280, 720, list);
  EXPECT_EQ(list.patterns, bit(Pattern::Brick) | bit(Pattern::Metal) | bit(Pattern::Water));

  engine.destroy(level);
  engine.destroy(holster);
  mesh(engine, &engine.createObject("NextLevel"), true).material = "Sand";
  buildDrawList(engine, 1280, 720, list);
  EXPECT_EQ(list.patterns, bit(Pattern::Ground));
}

}  // namespace
}  // namespace render
