/*
 * Walks the scene from its roots, carrying each parent's world placement down, and sorts what it
 * finds into the draw list's cameras, meshes, static batches, lights and particles. A Builder
 * lives for one frame: visit() gathers from the roots, then finish() orders and trims what was
 * gathered. The list itself outlives the frame, and its batches, pattern bits and static signature
 * carry over from the previous build, so the same list should be passed each time.
 */
#include "render/draw_list.h"

#include <algorithm>
#include <cstring>

#include "engine/engine.h"
#include "render/materials.h"

namespace render {

namespace {

using Shape = eng::MeshRenderer::Shape;

// A camera's night fill stands over the viewer's left shoulder, in the camera's axes, and reaches
// what is held before the eye.
constexpr eng::Vec3 kNightFillOffset{-0.3f, 0.35f, -0.15f};
constexpr float kNightFillRange = 4;

// A world position and orientation. No scale is passed down the tree; sizes come from the mesh
// itself.
struct Placed {
  eng::Vec3 position;
  eng::Basis basis;
};

// A layer outside 0 to 31 has no bit of its own and counts as layer 0, which also keeps the shift
// defined.
uint32_t layerBit(const eng::Object& object) {
  int layer = object.layer();
  return layer >= 0 && layer < 32 ? 1u << layer : 1u;
}

// The unit shapes are one metre across; a plane keeps a sliver of thickness so it can be sized
// like a box and still lie flat.
eng::Vec3 shapeScale(const eng::MeshRenderer& look) {
  eng::Vec3 s = look.size;
  if (look.shape == Shape::Plane) s.y = 1;
  return s;
}

// One FNV-style step, taking a whole 64-bit word at a time instead of a byte. The result depends
// on the order in which values are mixed in.
uint64_t mixHash(uint64_t h, uint64_t v) {
  return (h ^ v) * 1099511628211ull;
}

// Takes six elements of the model matrix, the material and the shadow flag. The floats go in by
// their exact bits, so even the smallest change in one of them alters the hash.
uint64_t hashItem(uint64_t h, const MeshItem& item) {
  for (int i : {12, 13, 14, 0, 5, 10}) {
    uint32_t bits;
    std::memcpy(&bits, &item.model.m[static_cast<size_t>(i)], sizeof bits);
    h = mixHash(h, bits);
  }
  return mixHash(mixHash(h, item.material), item.castsShadows);
}

class Builder {
 public:
  explicit Builder(DrawList& list) : list_(list) {}

  // Depth first, parents before children. The root's key goes down unchanged, so static meshes at
  // any depth land in that root's batches.
  void visit(const eng::Object& object, const Placed& parent, uint64_t rootKey) {
    // A canvas and what lies under it are the interface's, drawn over the frame in its own units.
    if (object.get<eng::Canvas>()) return;
    if (!object.activeSelf()) {
      // The walk stops here, so nothing below is drawn. Only the top of the hidden subtree is
      // kept, for finishPatterns() to search if it must.
      hidden_.push_back(&object);
      return;
    }
    const eng::Transform& t = object.transform();
    // The parent's basis turns the local offset before it is added. Under an unturned parent at
    // (10, 0, 0), a child at local (0, 2, 0) stands at (10, 2, 0).
    Placed here{parent.position + parent.basis.apply(t.localPosition()),
                parent.basis * eng::Basis::fromEuler(t.localEulerAngles())};
    for (const auto& component : object.components()) {
      if (!component->enabled()) continue;
      const eng::Component* c = component.get();
      if (auto* look = dynamic_cast<const eng::MeshRenderer*>(c)) {
        addMesh(object, *look, here, rootKey);
      } else if (auto* light = dynamic_cast<const eng::PointLight*>(c)) {
        list_.lights.push_back({here.position, light->color, light->intensity, light->range});
      } else if (auto* camera = dynamic_cast<const eng::Camera*>(c)) {
        // The running number records the order of discovery, which settles ties between cameras of
        // equal depth.
        cameras_.push_back({camera, here, order_++});
      } else if (auto* effect = dynamic_cast<const eng::ParticleEffect*>(c)) {
        addParticles(object, *effect);
      }
    }
    for (const eng::Object* child : object.children()) visit(*child, here, rootKey);
  }

  // The order matters: finishLights() measures from the first camera that finishCameras() keeps,
  // and finishPatterns() combines the signatures that finishBatches() computes.
  void finish() {
    finishCameras();
    finishBatches();
    finishLights();
    finishPatterns();
  }

 private:
  struct FoundCamera {
    const eng::Camera* camera;
    Placed placed;
    int order;
  };

  void addMesh(const eng::Object& object, const eng::MeshRenderer& look, const Placed& at,
               uint64_t rootKey) {
    MeshItem item;
    item.color = look.color;
    item.material = materialIndex(look.material, look.corrugated);
    // Drawn meshes note their pattern here; those in inactive subtrees are left to notePatterns().
    notePattern(item.material);
    item.layerBit = layerBit(object);
    item.castsShadows = look.castsShadows;
    const eng::Vec3 centre = at.position + at.basis.apply(look.center);
    if (look.shape == Shape::Capsule) {
      // A capsule is a cylinder with a ball at each end, so its ends stay round at any length.
      float diameter = std::min(look.size.x, look.size.z);
      // A size of (0.5, 2, 0.5) gives a diameter of 0.5 and a shaft of 1.5, with the balls centred
      // 0.75 above and below the middle, so the whole is 2 tall again. When the height is no more
      // than the diameter, the shaft is 0, both balls share one centre and the cylinder is left
      // out.
      float shaft = std::max(0.f, look.size.y - diameter);
      item.shape = Shape::Sphere;
      for (float end : {-0.5f, 0.5f}) {
        item.model = Mat4::place(centre + at.basis.up * (end * shaft), at.basis,
                                 {look.size.x, diameter, look.size.z});
        add(item, look.isStatic, rootKey);
      }
      item.shape = Shape::Cylinder;
      item.model = Mat4::place(centre, at.basis, {look.size.x, shaft, look.size.z});
      if (shaft > 0) add(item, look.isStatic, rootKey);
      return;
    }
    item.shape = look.shape;
    item.model = Mat4::place(centre, at.basis, shapeScale(look));
    add(item, look.isStatic, rootKey);
  }

  void add(const MeshItem& item, bool isStatic, uint64_t rootKey) {
    if (!isStatic) {
      list_.meshes.push_back(item);
      return;
    }
    StaticBatch& batch = batchFor(rootKey, item.layerBit);
    batch.items.push_back(item);
  }

  // Finds this frame's batch for the root and layer, or claims the next slot. Slots from
  // batchCount_ on are leftovers of the previous frame, reused so that their item vectors keep
  // their capacity. The reference holds only until the next call, since growing the vector may
  // move the batches.
  StaticBatch& batchFor(uint64_t rootKey, uint32_t bit) {
    for (size_t i = 0; i < batchCount_; ++i) {
      StaticBatch& b = list_.batches[i];
      if (b.key == rootKey && b.layerBit == bit) return b;
    }
    if (batchCount_ == list_.batches.size()) list_.batches.emplace_back();
    StaticBatch& b = list_.batches[batchCount_++];
    b.key = rootKey;
    b.layerBit = bit;
    b.items.clear();
    return b;
  }

  void addParticles(const eng::Object& object, const eng::ParticleEffect& effect) {
    const uint32_t bit = layerBit(object);
    for (const auto& p : effect.particles()) {
      ParticleItem item;
      item.position = p.position;
      item.streak = p.velocity * effect.stretch;
      item.size = effect.sizeAt(p);
      item.color = effect.colorAt(p);
      item.additive = effect.additive;
      item.layerBit = bit;
      // An alpha of 0.003 is less than one step of an 8-bit channel (1/255, about 0.0039), so such
      // a particle would hardly show.
      if (item.color.a > 0.003f && item.size > 0) list_.particles.push_back(item);
    }
  }

  void finishCameras() {
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const auto& a, const auto& b) {
      return a.camera->depth != b.camera->depth ? a.camera->depth < b.camera->depth
                                                : a.order < b.order;
    });
    // A camera that clears the whole frame hides every camera drawn before it.
    size_t first = 0;
    // Keeps the last camera that clears more than depth as the starting point. With Skybox,
    // DepthOnly, Skybox, DepthOnly in depth order, first is 2 and two views remain. If all are
    // DepthOnly, first stays 0 and none is dropped.
    for (size_t i = 0; i < cameras_.size(); ++i)
      if (cameras_[i].camera->clearMode != eng::Camera::ClearMode::DepthOnly) first = i;
    // A frame of no height gets an aspect of 1 rather than a division by zero.
    const float aspect = list_.height > 0 ? float(list_.width) / float(list_.height) : 1;
    for (size_t i = first; i < cameras_.size(); ++i) {
      const eng::Camera& c = *cameras_[i].camera;
      CameraView view;
      view.position = cameras_[i].placed.position;
      view.view = Mat4::view(view.position, cameras_[i].placed.basis);
      view.projection = Mat4::perspective(c.fieldOfView, aspect, c.nearClip, c.farClip);
      view.viewProjection = view.projection * view.view;
      view.clearMode = c.clearMode;
      view.background = c.background;
      view.cullingMask = c.cullingMask;
      view.nearClip = c.nearClip;
      view.farClip = c.farClip;
      view.fog = c.fog;
      const eng::Color& fill = c.nightFill;
      // The fill is set only at night, with a colour that isn't black and a positive intensity;
      // otherwise the view keeps its default of intensity 0, which means none.
      if (list_.lighting.night && fill.r + fill.g + fill.b > 0 && c.nightFillIntensity > 0)
        view.fill = {view.position + cameras_[i].placed.basis.apply(kNightFillOffset), fill,
                     c.nightFillIntensity, kNightFillRange};
      list_.cameras.push_back(view);
    }
  }

  void finishBatches() {
    // Drops the leftover slots that no static mesh claimed this frame, so batches of vanished
    // roots go away.
    list_.batches.resize(batchCount_);
    for (StaticBatch& b : list_.batches) {
      // The count seeds the hash, so adding or removing an item shows even if the sampled ones
      // stay the same. Of five items, numbers 0, 2 and 4 are sampled; a single item is simply
      // mixed in three times.
      uint64_t h = mixHash(1469598103934665603ull, b.items.size());
      // The first, middle and last items stand for the rest: static meshes never move, so a
      // batch only changes when objects come or go.
      if (!b.items.empty()) {
        h = hashItem(h, b.items.front());
        h = hashItem(h, b.items[b.items.size() / 2]);
        h = hashItem(h, b.items.back());
      }
      b.signature = h;
    }
  }

  void finishLights() {
    // Up to the limit, all lights stay in the order they were found; they are sorted only when
    // some must go.
    if (list_.lights.size() <= DrawList::kMaxLights) return;
    const eng::Vec3 eye = list_.cameras.empty() ? eng::Vec3{} : list_.cameras.front().position;
    auto nearer = [&](const LightItem& a, const LightItem& b) {
      // Compares the distance to the edge of each light's reach, not to its centre. A light 30
      // away with range 25 scores 5 and beats one 10 away with range 2, which scores 8.
      return eng::distance(a.position, eye) - a.range < eng::distance(b.position, eye) - b.range;
    };
    // Only the leading kMaxLights need to be in order, as the rest are cut off next.
    std::partial_sort(list_.lights.begin(), list_.lights.begin() + DrawList::kMaxLights,
                      list_.lights.end(), nearer);
    list_.lights.resize(DrawList::kMaxLights);
  }

  void notePattern(uint8_t material) {
    // One bit per pattern in a 32-bit mask, so pattern values must stay below 32.
    patterns_ |= 1u << unsigned(materials()[material].pattern);
  }

  // Looks at the whole subtree without asking whether objects are active or components enabled,
  // since any of them may be shown later.
  void notePatterns(const eng::Object& object) {
    for (const auto& component : object.components())
      if (auto* look = dynamic_cast<const eng::MeshRenderer*>(component.get()))
        notePattern(materialIndex(look->material, look->corrugated));
    for (const eng::Object* child : object.children()) notePatterns(*child);
  }

  // The hidden meshes are many (every weapon's parts) and change only with the level, so they
  // are looked through only when the static batches do.
  void finishPatterns() {
    uint64_t h = 1469598103934665603ull;
    for (const StaticBatch& b : list_.batches) h = mixHash(h, b.signature);
    // With the batches unchanged, patterns seen this frame are only added, so those found in
    // hidden meshes earlier survive. A new list holds signature 0 while h starts from a nonzero
    // seed, so even a scene without static meshes gets its first search.
    if (h == list_.staticSignature) {
      list_.patterns |= patterns_;
      return;
    }
    list_.staticSignature = h;
    for (const eng::Object* object : hidden_) notePatterns(*object);
    // Replaces the mask instead of adding to it, which lets go of patterns that only the previous
    // static scene used.
    list_.patterns = patterns_;
  }

  DrawList& list_;
  std::vector<FoundCamera> cameras_;
  std::vector<const eng::Object*> hidden_;  // the roots of inactive subtrees
  uint32_t patterns_ = 0;
  size_t batchCount_ = 0;
  int order_ = 0;
};

}  // namespace

// The batches are deliberately not cleared with the other vectors: batchFor() refills them in
// place. Size and lighting are set before the builder runs because finishCameras() reads both.
void buildDrawList(const eng::Engine& engine, int width, int height, DrawList& list) {
  list.width = width;
  list.height = height;
  list.cameras.clear();
  list.meshes.clear();
  list.lights.clear();
  list.particles.clear();
  const eng::RenderSettings& settings = engine.render();
  list.lighting = eng::activeLighting(engine);
  list.fog = settings.fog;
  list.fogColor = settings.fogColor;
  list.fogDensity = settings.fogDensity;
  list.sky = skyIndex(settings.skybox);

  Builder builder(list);
  for (const eng::Object* root : engine.roots())
    if (!root->destroyed()) builder.visit(*root, Placed{}, root->serial());
  builder.finish();
}

}  // namespace render
