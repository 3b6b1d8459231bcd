#include "render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/rect_transform.h"
#include "engine/render.h"

namespace render {
namespace {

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

}  // namespace
}  // namespace render
