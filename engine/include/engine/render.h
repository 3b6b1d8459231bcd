#pragma once
// What a renderer needs to know of a scene: its fog and skybox, its cameras and particle effects.
// The headless engine keeps the same state so that tests see what the window would draw.
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

// Per scene; every scene load starts from these defaults and the scene's builder sets its own.
struct RenderSettings {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  std::string skybox;  // name of the skybox material
};

class Camera : public Behaviour<Camera> {
 public:
  static constexpr std::string_view kTypeName = "Camera";
  static void describe(TypeBuilder<Camera>& t);

  float fieldOfView = 60;  // degrees, vertical
};

// A particle effect advanced by the engine's frame time, or by a given time (see simulate).
class ParticleEffect : public Behaviour<ParticleEffect> {
 public:
  static constexpr std::string_view kTypeName = "ParticleEffect";
  static void describe(TypeBuilder<ParticleEffect>& t);

  bool useGameTime = true;  // advance with game time each frame on its own
  float time = 0;           // seconds of effect played so far

  // Advances the effect (and with children, the effects below it) by seconds, or from the
  // start when restart is set.
  void simulate(float seconds, bool withChildren = true, bool restart = false);
  void onUpdate() override;
};

}  // namespace eng
