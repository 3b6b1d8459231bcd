#include "engine/render.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// A particle's colour runs from its start to its end over its life; with a fade-in its alpha
// first rises from nothing, and past the fade-in it is the plain mix again.
TEST(ParticleEffectTest, AFadeInRaisesAParticlesAlphaFromNothingAtBirth) {
  ParticleEffect effect;
  effect.startColor = {0.2f, 0.2f, 0.2f, 0.8f};
  effect.endColor = {0.6f, 0.6f, 0.6f, 0};
  const struct {
    float fadeIn, age, red, alpha;
  } kCases[] = {
      {0, 0, 0.2f, 0.8f},          {0, 1, 0.4f, 0.4f},       {0.5f, 0, 0.2f, 0},
      {0.5f, 0.25f, 0.25f, 0.35f}, {0.5f, 0.5f, 0.3f, 0.6f}, {0.5f, 1.5f, 0.5f, 0.2f},
  };
  for (const auto& c : kCases) {
    effect.fadeIn = c.fadeIn;
    const Color color = effect.colorAt({{}, {}, c.age, 2});
    EXPECT_NEAR(color.r, c.red, 1e-5f) << c.fadeIn << " at " << c.age;
    EXPECT_NEAR(color.a, c.alpha, 1e-5f) << c.fadeIn << " at " << c.age;
  }
}

}  // namespace
}  // namespace eng
