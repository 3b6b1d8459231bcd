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

// How an object looks: a flat-coloured primitive with an optional named material, in the
// object's own axes. The headless engine keeps it for tests and debug views; a window draws it.
class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  static constexpr std::string_view kTypeName = "MeshRenderer";
  static void describe(TypeBuilder<MeshRenderer>& t);

  enum class Shape { Box, Capsule, Sphere };
  Shape shape = Shape::Box;
  Vec3 size{1, 1, 1};    // metres: box edges; capsule and sphere (2 radius, height, 2 radius)
  Vec3 center;           // metres, offset from the object's origin
  Color color;
  std::string material;  // e.g. "Concrete"; empty for the flat colour alone

  std::string colorText() const { return color.toHex(); }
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
