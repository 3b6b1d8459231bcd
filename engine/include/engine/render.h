#pragma once
// What a renderer needs to know of a scene: its fog, skybox, sun and ambient light, its cameras,
// the meshes and lights its objects carry, and its particle effects. The headless engine keeps
// the same state so that tests see what the window would draw.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

// The sun (or moon) and the light of the sky above and the ground below.
struct Lighting {
  Vec3 sunDirection{-0.4f, -0.8f, 0.45f};  // the way the light travels, towards the ground
  Color sunColor{1, 0.96f, 0.9f, 1};
  float sunIntensity = 1;
  bool shadows = true;
  Color ambientSky{0.45f, 0.52f, 0.62f, 1};
  Color ambientGround{0.25f, 0.22f, 0.2f, 1};
  bool night = false;  // the sun is the moon, and the sky shows stars
};

// Per scene; every scene load starts from these defaults and the scene's builder sets its own.
struct RenderSettings {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;
  std::string skybox;  // name of the skybox material
  Lighting lighting;   // unless an active SceneLight overrides it
};

// A scene's lighting while its object is active: a scene holding several environments gives
// each its own and switches it on with the environment. The first active one wins.
class SceneLight : public Behaviour<SceneLight> {
 public:
  static constexpr std::string_view kTypeName = "SceneLight";
  static void describe(TypeBuilder<SceneLight>& t);

  Lighting lighting;
};

// The lighting a renderer uses for the scene now.
const Lighting& activeLighting(const Engine& engine);

class Camera : public Behaviour<Camera> {
 public:
  static constexpr std::string_view kTypeName = "Camera";
  static void describe(TypeBuilder<Camera>& t);

  enum class ClearMode { Skybox, SolidColor, DepthOnly };

  int depth = 0;  // cameras draw in rising depth, each over the ones before it
  ClearMode clearMode = ClearMode::Skybox;
  Color background{0, 0, 0, 1};  // for SolidColor
  uint32_t cullingMask = ~0u;    // the layers it draws, one bit each
  float nearClip = 0.1f;         // metres
  float farClip = 1000;          // metres
  float fieldOfView = 60;        // degrees, vertical
  bool fog = true;               // the scene's fog veils what it draws
  // Films a moment for the player to watch (a kill cam, a cut scene): while it draws, the
  // interface marked as play's own (PlayInterface) steps aside.
  bool cinematic = false;
  // A light of its own over the viewer's left shoulder, on a night only and only for what this
  // camera draws, so that something held up to the eye still reads in the dark. Black: none.
  Color nightFill{0, 0, 0, 1};
  float nightFillIntensity = 1;
};

// How an object looks: a primitive with a colour and a named material, in the object's own
// axes. The headless engine keeps it for tests and debug views; a window draws it.
class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  static constexpr std::string_view kTypeName = "MeshRenderer";
  static void describe(TypeBuilder<MeshRenderer>& t);

  // Capsule and cylinder stand along the object's y axis; the plane lies flat, facing up. A
  // bevelled box is a box with the four edges along its z axis cut off, as the long parts of a
  // gun are.
  enum class Shape { Box, Capsule, Sphere, Cylinder, Plane, BevelledBox };
  Shape shape = Shape::Box;
  Vec3 size{1, 1, 1};  // metres: the extent along x, y and z
  Vec3 center;         // metres, offset from the object's origin
  Color color;
  std::string material;  // e.g. "Concrete"; empty for the flat colour alone
  // Pressed into ribs, as the sheet of a shipping container or a shed is; the material keeps its
  // colour, shine and sound.
  bool corrugated = false;
  // Never moves once the scene is built, so a renderer may merge it with its neighbours.
  bool isStatic = false;
  // False for what lies under everything else, such as the ground, whose shadow nothing sees.
  bool castsShadows = true;

  std::string colorText() const { return color.toHex(); }
};

// A light at its object's position: a street lamp, a muzzle flash.
class PointLight : public Behaviour<PointLight> {
 public:
  static constexpr std::string_view kTypeName = "PointLight";
  static void describe(TypeBuilder<PointLight>& t);

  Color color{1, 0.8f, 0.5f, 1};
  float intensity = 1;
  float range = 10;  // metres; no light beyond
};

// How a particle effect emits and how its particles look: one value, so that the game's effects
// can stand in a table of looks.
struct ParticleLook {
  // Emission: a burst at the start, then rate a second while the effect plays.
  int burst = 0;
  float rate = 0;
  float duration = 1;  // seconds of emission
  bool loop = false;   // emit for ever
  // Each particle.
  float lifetime = 1;  // seconds
  float speed = 1;     // metres a second at birth, up to speedSpread more or less
  float speedSpread = 0;
  float coneAngle = 180;                   // degrees off the forward axis; 180 for every direction
  Vec3 gravity{};                          // metres a second squared
  float drag = 0;                          // share of the speed lost per second
  float startSize = 0.1f, endSize = 0.1f;  // metres
  Color startColor{}, endColor{1, 1, 1, 0};  // over life
  float fadeIn = 0;  // seconds from nothing to its colour's alpha at birth, for smoke that rises
  bool additive = false;  // glows: adds light rather than covering
  float stretch = 0;      // drawn as a streak this many seconds of its velocity long
};

// A particle effect: particles leave the object's position along its forward axis (within a
// cone), live a while, and change size and colour over their life (its look). Advanced by the
// engine's game time each frame, or by a given time (see simulate), so an effect can play in real
// time while the game stands still.
class ParticleEffect : public Behaviour<ParticleEffect>, public ParticleLook {
 public:
  static constexpr std::string_view kTypeName = "ParticleEffect";
  static void describe(TypeBuilder<ParticleEffect>& t);

  struct Particle {
    Vec3 position;  // world space
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
  };

  bool useGameTime = true;       // advance with game time each frame on its own
  float time = 0;                // seconds of effect played so far
  bool destroyWhenDone = false;  // the object goes once the last particle has died
  uint32_t seed = 1;

  void setLook(const ParticleLook& look) { static_cast<ParticleLook&>(*this) = look; }
  const std::vector<Particle>& particles() const { return particles_; }
  bool done() const;
  // Size and colour of a particle at its age.
  float sizeAt(const Particle& p) const;
  Color colorAt(const Particle& p) const;

  // Advances the effect (and with children, the effects below it) by seconds, or from the
  // start when restart is set.
  void simulate(float seconds, bool withChildren = true, bool restart = false);
  void onUpdate() override;

 private:
  void advance(float seconds);
  void emit(int count);
  float random01();
  std::vector<Particle> particles_;
  float emitted_ = 0;  // particles emitted by rate so far, with the fraction carried over
  bool burstDone_ = false;
  uint32_t state_ = 0;
};

}  // namespace eng
