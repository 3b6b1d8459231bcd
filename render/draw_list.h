#pragma once
// A frame as the GPU will draw it, built from the engine's scene without touching GL: the
// cameras in depth order, the lighting and fog, the meshes (static ones grouped into batches that
// the GL side merges once), the point lights and the particles. Building it is the renderer's
// whole CPU cost per frame, so it can be tested and measured on its own.
#include <cstdint>
#include <vector>

#include "engine/render.h"
#include "render/mat4.h"

namespace eng {
class Engine;
}

namespace render {

struct MeshItem {
  Mat4 model;  // the unit shape placed, turned and sized in the world
  eng::Color color;
  uint8_t material = 0;  // index into materials()
  eng::MeshRenderer::Shape shape = eng::MeshRenderer::Shape::Box;
  uint32_t layerBit = 1;
  bool castsShadows = true;
};

// Static meshes below one root object on one layer. Its signature changes when what it holds
// does, which tells the GL side to merge it anew.
struct StaticBatch {
  uint64_t key = 0;
  uint64_t signature = 0;
  uint32_t layerBit = 1;
  std::vector<MeshItem> items;
};

struct LightItem {
  eng::Vec3 position;
  eng::Color color;
  float intensity = 1, range = 10;
};

struct CameraView {
  Mat4 view, projection, viewProjection;
  eng::Vec3 position;
  eng::Camera::ClearMode clearMode = eng::Camera::ClearMode::Skybox;
  eng::Color background;
  uint32_t cullingMask = ~0u;
  float nearClip = 0.1f, farClip = 1000;
  bool fog = true;
  // The camera's own fill light tonight, for what it draws alone; intensity 0 for none.
  LightItem fill{{}, {}, 0, 0};
};

struct ParticleItem {
  eng::Vec3 position;
  eng::Vec3 streak;  // world length and direction of its streak, zero for a round puff
  float size = 0.1f;
  eng::Color color;
  bool additive = false;
  uint32_t layerBit = 1;
};

struct DrawList {
  int width = 0, height = 0;
  std::vector<CameraView> cameras;  // in the order they draw
  eng::Lighting lighting;
  bool fog = false;
  eng::Color fogColor;
  float fogDensity = 0;
  int sky = -1;                  // skyIndex of the scene's skybox
  std::vector<MeshItem> meshes;  // everything that may move
  std::vector<StaticBatch> batches;
  std::vector<LightItem> lights;  // the nearest to the first camera, at most kMaxLights
  std::vector<ParticleItem> particles;
  // A bit for each material pattern of every mesh in the scene, hidden ones included (the
  // weapons not in hand, what a level shows later): the shaders a level may need. Hidden meshes
  // are looked through only when the static batches change (a level loads), so a pattern stays
  // here until then.
  uint32_t patterns = 0;
  uint64_t staticSignature = 0;  // all the batches' signatures together

  static constexpr size_t kMaxLights = 4;
};

// Fills list with the engine's scene as a width × height frame. Reuses the list's storage, so a
// builder kept across frames allocates nothing once it has warmed up.
void buildDrawList(const eng::Engine& engine, int width, int height, DrawList& list);

}  // namespace render
