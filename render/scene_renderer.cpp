#include "render/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "render/gl/objects.h"
#include "render/gl/program.h"
#include "render/materials.h"
#include "render/occlusion_grid.h"
#include "render/shader_variants.h"
#include "render/shaders.h"
#include "render/shapes.h"
#include "render/sky_cube.h"

namespace render {

namespace {

using Shape = eng::MeshRenderer::Shape;

// The shapes with meshes of their own; capsules arrive as cylinders and spheres.
constexpr std::array kDrawnShapes = {Shape::Box, Shape::Sphere, Shape::Cylinder, Shape::Plane,
                                     Shape::BevelledBox};
constexpr int kInstanceFloats = 16 + 4 + 1;  // model, colour, material
constexpr int kBatchFloats = 3 + 3 + 4 + 1;  // position, normal, colour, material
constexpr int kParticleFloats = 3 + 2 + 4;   // position, corner, colour
// The sun's shadow map covers a square this many metres either side of a point this far ahead
// of the eye: from 15 m behind it to 75 m before it, where the eye looks.
constexpr float kShadowReach = 45;
constexpr float kShadowAhead = 30;
constexpr float kShadowDepth = 240;

eng::Vec3 linear(eng::Color c, float scale = 1) {
  return {std::pow(c.r, 2.2f) * scale, std::pow(c.g, 2.2f) * scale, std::pow(c.b, 2.2f) * scale};
}

void uniform3(gl::Program& p, const char* name, eng::Vec3 v) {
  glUniform3f(p.uniform(name), v.x, v.y, v.z);
}

struct ShapeBuffers {
  gl::VertexArray vao;
  gl::Buffer vertices, indices, instances;
  GLsizei indexCount = 0;
};

// A run of a merged batch's indices that shares one material pattern, so one shader draws it;
// in a batch, its pieces too.
struct PatternRun {
  uint8_t pattern = 0;
  GLsizei first = 0, count = 0;
  size_t firstPiece = 0, pieces = 0;
};

// One mesh of a merged batch: where it stands, and its indices.
struct BatchPiece {
  Mat4 model;
  GLsizei first = 0, count = 0;
  bool box = false;
};

struct BatchBuffers {
  uint64_t signature = 0;
  gl::VertexArray vao;
  gl::Buffer vertices, indices;
  std::vector<PatternRun> runs;    // casters first, then what casts no shadow
  std::vector<BatchPiece> pieces;  // in the order of their indices
  std::vector<uint8_t> shown;      // per piece, whether the camera drawing now may see it
  GLsizei casterIndexCount = 0;
  bool seen = false;
};

// Each material pattern is its own program (see shader_variants.h), so draws are grouped by
// pattern.
uint8_t patternOf(const MeshItem& item) {
  return uint8_t(materials()[item.material].pattern);
}

// The sky's program: 0 a clear day, 1 overcast, 2 bright haze, 3 a clear night.
int skyKind(const DrawList& list) {
  if (list.sky == 1 || list.sky == 2) return list.sky;
  return list.lighting.night ? 3 : 0;
}

// A mark's pattern blends over what lies under it, keeping the frame's alpha, and leaves the
// depth as that surface wrote it; every other pattern draws opaque.
void blendFor(uint8_t pattern) {
  if (kMarkPatterns & (1u << pattern)) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
}

// Attributes 4 to 7 carry the model matrix; without an array bound they read this constant.
void setIdentityModel() {
  glVertexAttrib4f(4, 1, 0, 0, 0);
  glVertexAttrib4f(5, 0, 1, 0, 0);
  glVertexAttrib4f(6, 0, 0, 1, 0);
  glVertexAttrib4f(7, 0, 0, 0, 1);
}

}  // namespace

struct SceneRenderer::Impl {
  // One for each pattern, shadows or none, day or night, with no point lights or with slots for
  // all of them; each built when first drawn.
  std::array<gl::Program, kPatternCount * 8> lit;
  std::array<gl::Program, kSkyKinds> skies, skyFaces;
  int programsBuilt = 0;
  // A box of each pattern's first material, merged like a level's batch, to warm programs with.
  BatchBuffers warmBatch;
  // The patterns whose programs are built and warmed, for each set of shadows or none, by day
  // or night.
  std::array<uint32_t, 4> warmedPatterns{};
  SkyCube skyCube;
  gl::Program shadow, particles;
  gl::Dialect dialect = gl::Dialect::Desktop;
  // Whether one call draws many runs of an index buffer: desktop OpenGL can, ES only with an
  // extension that many phones lack.
  bool multiDraw = true;
  std::string buildError;
  std::array<ShapeBuffers, kDrawnShapes.size()> shapes;
  std::unordered_map<uint64_t, BatchBuffers> batches;
  gl::VertexArray emptyVao, particleVao, skyVao;
  gl::Buffer particleBuffer, skyBuffer;
  gl::Framebuffer shadowFbo;
  gl::Texture shadowMap;
  int shadowSize = 0;
  gl::Framebuffer frameFbo;
  gl::Renderbuffer frameColor, frameDepth;
  int frameWidth = 0, frameHeight = 0, frameSamples = 0;
  std::vector<float> scratch;
  OcclusionGrid occlusion;
  std::vector<GLsizei> pieceCounts;
  std::vector<const void*> pieceOffsets;
  std::array<std::vector<PatternRun>, kDrawnShapes.size()> instanceRuns;
  std::vector<std::pair<float, const ParticleItem*>> sortedParticles;
  Mat4 shadowMatrix;
  bool shadowsOn = false;
  FrameStats* stats = nullptr;

  bool build(std::string& error) {
    dialect = gl::currentDialect();
    multiDraw =
        dialect == gl::Dialect::Desktop || epoxy_has_gl_extension("GL_EXT_multi_draw_arrays");
    shadow = gl::Program::build(shaders::kShadowVertex, shaders::kShadowFragment, dialect, error);
    particles =
        gl::Program::build(shaders::kParticleVertex, shaders::kParticleFragment, dialect, error);
    // The richest variants are built now, so a shader that does not compile says so at once.
    if (!shadow || !particles || !litProgram(2, true, true, true) || !skyProgram(3, false) ||
        !skyProgram(3, true)) {
      if (error.empty()) error = buildError;
      return false;
    }

    for (size_t i = 0; i < kDrawnShapes.size(); ++i)
      buildShape(shapes[i], unitShape(kDrawnShapes[i]));
    StaticBatch samples;
    for (size_t pattern = 0; pattern < kPatternCount; ++pattern) {
      auto m = std::ranges::find(materials(), Pattern(pattern), &MaterialLook::pattern);
      if (m == materials().end()) continue;
      MeshItem item;
      item.material = uint8_t(m - materials().begin());
      samples.items.push_back(item);
    }
    mergeBatch(warmBatch, samples);
    emptyVao = gl::makeVertexArray();
    skyVao = gl::makeVertexArray();
    skyBuffer = gl::makeBuffer();
    glBindVertexArray(skyVao.id());
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer.id());
    gl::floatAttribute(0, 2, 2 * sizeof(float), 0);
    particleVao = gl::makeVertexArray();
    particleBuffer = gl::makeBuffer();
    glBindVertexArray(particleVao.id());
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer.id());
    const GLsizei stride = kParticleFloats * sizeof(float);
    gl::floatAttribute(0, 3, stride, 0);
    gl::floatAttribute(1, 2, stride, 3 * sizeof(float));
    gl::floatAttribute(2, 4, stride, 5 * sizeof(float));
    glBindVertexArray(0);
    return true;
  }

  gl::Program* litProgram(uint8_t pattern, bool shadows, bool night, bool lights) {
    gl::Program& p = lit[((size_t(pattern) * 2 + shadows) * 2 + night) * 2 + lights];
    if (p) return &p;
    const ShaderVariant v = litVariant(pattern, shadows, night, lights);
    p = gl::Program::build(v.vertex, v.fragment, dialect, buildError);
    ++programsBuilt;
    if (!p) return nullptr;
    p.use();
    std::vector<float> looks;
    for (const MaterialLook& m : materials())
      looks.insert(looks.end(), {m.standsOut ? 1.f : 0.f, m.shine, m.detail, m.scale});
    glUniform4fv(p.uniform("uMaterials"), GLsizei(materials().size()), looks.data());
    glUniform1i(p.uniform("uShadowMap"), 0);
    return &p;
  }

  // The sky of a kind behind the world, or (face) its broad light into a face of the cube map.
  gl::Program* skyProgram(int kind, bool face) {
    gl::Program& p = (face ? skyFaces : skies)[size_t(kind)];
    if (p) return &p;
    const ShaderVariant v = skyVariant(kind, face);
    p = gl::Program::build(v.vertex, v.fragment, dialect, buildError);
    ++programsBuilt;
    if (!p) return nullptr;
    p.use();
    glUniform1i(p.uniform("uSkyCube"), 1);
    return &p;
  }

  void buildShape(ShapeBuffers& s, const ShapeMesh& mesh) {
    s.vao = gl::makeVertexArray();
    s.vertices = gl::makeBuffer();
    s.indices = gl::makeBuffer();
    s.instances = gl::makeBuffer();
    s.indexCount = GLsizei(mesh.indices.size());
    glBindVertexArray(s.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, s.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(ShapeVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    gl::floatAttribute(0, 3, sizeof(ShapeVertex), offsetof(ShapeVertex, position));
    gl::floatAttribute(1, 3, sizeof(ShapeVertex), offsetof(ShapeVertex, normal));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, s.instances.id());
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (GLuint c = 0; c < 4; ++c) gl::floatAttribute(4 + c, 4, stride, c * 4 * sizeof(float), 1);
    gl::floatAttribute(2, 4, stride, 16 * sizeof(float), 1);
    gl::floatAttribute(3, 1, stride, 20 * sizeof(float), 1);
    glBindVertexArray(0);
  }

  // A box wider than this has its top cut into tiles no wider than half of it, each a piece of
  // its own, so the part of a level's ground that a wall hides is left out of the frame too.
  static constexpr float kTiledTop = 24;

  struct BatchPart {
    ShapeMesh mesh;  // in the unit shape's space
    Mat4 bounds;     // the unit box round it, in the world
    bool box = false;
  };

  // What of a mesh goes into a batch as pieces of its own: all of it, or a wide box without its
  // top, then its top in tiles.
  std::vector<BatchPart> partsOf(const MeshItem& item, const eng::Vec3 (&axes)[3]) {
    const ShapeMesh& mesh = unitMeshOf(item.shape);
    const bool box = item.shape == Shape::Box;
    const float width = axes[0].length(), depth = axes[2].length();
    if (!box || std::max(width, depth) <= kTiledTop) return {{mesh, item.model, box}};
    BatchPart rest{{mesh.vertices, {}}, item.model, true};
    std::vector<uint16_t> top;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
      const uint16_t* corner = &mesh.indices[t];
      const bool up = std::ranges::all_of(
          corner, corner + 3, [&](uint16_t i) { return mesh.vertices[i].normal[1] > 0.5f; });
      std::vector<uint16_t>& into = up ? top : rest.mesh.indices;
      into.insert(into.end(), corner, corner + 3);
    }
    std::vector<BatchPart> parts{std::move(rest)};
    const int across = int(std::ceil(width / (kTiledTop / 2)));
    const int along = int(std::ceil(depth / (kTiledTop / 2)));
    for (int i = 0; i < across; ++i)
      for (int j = 0; j < along; ++j) {
        const float x0 = float(i) / float(across) - 0.5f, x1 = float(i + 1) / float(across) - 0.5f;
        const float z0 = float(j) / float(along) - 0.5f, z1 = float(j + 1) / float(along) - 0.5f;
        BatchPart tile;
        // The top's own corners moved into the tile, so it keeps the top's facing.
        std::unordered_map<uint16_t, uint16_t> moved;
        for (uint16_t index : top) {
          auto [at, added] = moved.try_emplace(index, uint16_t(tile.mesh.vertices.size()));
          if (added) {
            ShapeVertex v = mesh.vertices[index];
            v.position[0] = x0 + (v.position[0] + 0.5f) * (x1 - x0);
            v.position[2] = z0 + (v.position[2] + 0.5f) * (z1 - z0);
            tile.mesh.vertices.push_back(v);
          }
          tile.mesh.indices.push_back(at->second);
        }
        Mat4 local;
        local.at(0, 0) = x1 - x0;
        local.at(1, 1) = 0;
        local.at(2, 2) = z1 - z0;
        local.at(0, 3) = (x0 + x1) / 2;
        local.at(1, 3) = 0.5f;
        local.at(2, 3) = (z0 + z1) / 2;
        tile.bounds = item.model * local;
        parts.push_back(std::move(tile));
      }
    return parts;
  }

  // Merges a static batch into one vertex buffer in world space, its casters first and each
  // pattern's meshes together: one draw per pattern for all of it.
  void mergeBatch(BatchBuffers& b, const StaticBatch& batch) {
    std::vector<const MeshItem*> order;
    for (const MeshItem& item : batch.items) order.push_back(&item);
    std::stable_sort(order.begin(), order.end(), [](const MeshItem* x, const MeshItem* y) {
      if (x->castsShadows != y->castsShadows) return x->castsShadows;
      return patternOf(*x) < patternOf(*y);
    });
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    b.runs.clear();
    b.pieces.clear();
    b.casterIndexCount = 0;
    for (const MeshItem* itemAt : order) {
      const MeshItem& item = *itemAt;
      const Mat4& m = item.model;
      eng::Vec3 axes[3] = {{m.at(0, 0), m.at(1, 0), m.at(2, 0)},
                           {m.at(0, 1), m.at(1, 1), m.at(2, 1)},
                           {m.at(0, 2), m.at(1, 2), m.at(2, 2)}};
      if (b.runs.empty() || b.runs.back().pattern != patternOf(item))
        b.runs.push_back({patternOf(item), GLsizei(indices.size()), 0, b.pieces.size(), 0});
      for (const BatchPart& part : partsOf(item, axes)) {
        auto base = uint32_t(vertices.size() / kBatchFloats);
        for (const ShapeVertex& v : part.mesh.vertices) {
          eng::Vec3 p = m.transformPoint({v.position[0], v.position[1], v.position[2]});
          eng::Vec3 n{0, 0, 0};
          for (int a = 0; a < 3; ++a) {
            float len2 = axes[a].dot(axes[a]);
            n += axes[a] * (v.normal[a] / std::max(len2, 1e-8f));
          }
          n = n.normalized();
          vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, item.color.r, item.color.g,
                                           item.color.b, item.color.a, float(item.material)});
        }
        const auto first = GLsizei(indices.size());
        for (uint16_t i : part.mesh.indices) indices.push_back(base + i);
        const auto count = GLsizei(part.mesh.indices.size());
        if (item.castsShadows) b.casterIndexCount += count;
        b.runs.back().count += count;
        b.runs.back().pieces++;
        b.pieces.push_back({part.bounds, first, count, part.box});
      }
    }
    b.shown.assign(b.pieces.size(), 1);
    b.vao = gl::makeVertexArray();
    b.vertices = gl::makeBuffer();
    b.indices = gl::makeBuffer();
    glBindVertexArray(b.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = kBatchFloats * sizeof(float);
    gl::floatAttribute(0, 3, stride, 0);
    gl::floatAttribute(1, 3, stride, 3 * sizeof(float));
    gl::floatAttribute(2, 4, stride, 6 * sizeof(float));
    gl::floatAttribute(3, 1, stride, 10 * sizeof(float));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
  }

  const ShapeMesh& unitMeshOf(Shape shape) {
    static const std::array<ShapeMesh, kDrawnShapes.size()> meshes = [] {
      std::array<ShapeMesh, kDrawnShapes.size()> m;
      for (size_t i = 0; i < kDrawnShapes.size(); ++i) m[i] = unitShape(kDrawnShapes[i]);
      return m;
    }();
    return meshes[shapeSlot(shape)];
  }

  static size_t shapeSlot(Shape shape) {
    for (size_t i = 0; i < kDrawnShapes.size(); ++i)
      if (kDrawnShapes[i] == shape) return i;
    return 1;  // a capsule that slipped through draws as a ball
  }

  void syncBatches(const DrawList& list) {
    for (auto& [key, b] : batches) b.seen = false;
    for (const StaticBatch& batch : list.batches) {
      uint64_t key = batch.key * 31 + batch.layerBit;
      BatchBuffers& b = batches[key];
      b.seen = true;
      if (b.signature != batch.signature || !b.vao) {
        mergeBatch(b, batch);
        b.signature = batch.signature;
      }
    }
    std::erase_if(batches, [](const auto& entry) { return !entry.second.seen; });
  }

  void ensureShadowMap(int size) {
    if (shadowMap && shadowSize == size) return;
    shadowSize = size;
    shadowMap = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D, shadowMap.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    gl::sampleLinearClamped();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    shadowFbo = gl::makeFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.id(), 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
  }

  void ensureFrame(int width, int height, int samples) {
    if (frameFbo && frameWidth == width && frameHeight == height && frameSamples == samples) return;
    frameWidth = width;
    frameHeight = height;
    frameSamples = samples;
    frameFbo = gl::makeFramebuffer();
    frameColor = gl::makeRenderbuffer();
    frameDepth = gl::makeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, frameColor.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, frameDepth.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              frameColor.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              frameDepth.id());
  }

  // The moving meshes the mask selects into each shape's instance buffer, a pattern at a time;
  // with a grid, not those it shows wholly behind the level's boxes; for the shadow map, only
  // those that cast shadows.
  void uploadInstances(const DrawList& list, uint32_t mask, const OcclusionGrid* grid,
                       bool castersOnly) {
    for (size_t s = 0; s < kDrawnShapes.size(); ++s) {
      scratch.clear();
      std::vector<PatternRun>& runs = instanceRuns[s];
      runs.clear();
      for (uint8_t pattern = 0; pattern < kPatternCount; ++pattern) {
        const auto first = GLsizei(scratch.size() / kInstanceFloats);
        for (const MeshItem& item : list.meshes) {
          if (!(item.layerBit & mask) || shapeSlot(item.shape) != s || patternOf(item) != pattern)
            continue;
          if ((grid && grid->hidden(item.model)) || (castersOnly && !item.castsShadows)) continue;
          scratch.insert(scratch.end(), item.model.m.begin(), item.model.m.end());
          scratch.insert(scratch.end(), {item.color.r, item.color.g, item.color.b, item.color.a,
                                         float(item.material)});
        }
        const auto count = GLsizei(scratch.size() / kInstanceFloats) - first;
        if (count > 0) runs.push_back({pattern, first, count});
      }
      if (scratch.empty()) continue;
      glBindBuffer(GL_ARRAY_BUFFER, shapes[s].instances.id());
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size() * sizeof(float)), scratch.data(),
                   GL_STREAM_DRAW);
    }
  }

  // Instances first to first + count of shape slot s, its attributes pointed at the first.
  void drawInstances(size_t s, GLsizei first, GLsizei count) {
    ShapeBuffers& shape = shapes[s];
    glBindVertexArray(shape.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, shape.instances.id());
    const GLsizei stride = kInstanceFloats * sizeof(float);
    const auto base = size_t(first) * size_t(stride);
    for (GLuint c = 0; c < 4; ++c)
      glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                            (void*)(base + c * 4 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, (void*)(base + 16 * sizeof(float)));
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, (void*)(base + 20 * sizeof(float)));
    glDrawElementsInstanced(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
    stats->drawCalls++;
    stats->triangles += shape.indexCount / 3 * count;
  }

  void drawIndices(const BatchBuffers& b, GLsizei first, GLsizei count) {
    glBindVertexArray(b.vao.id());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, (void*)(size_t(first) * sizeof(uint32_t)));
    stats->drawCalls++;
    stats->triangles += count / 3;
  }

  // The pieces of a run the camera may see, neighbours joined, in one call.
  void drawShownPieces(const BatchBuffers& b, const PatternRun& run) {
    pieceCounts.clear();
    pieceOffsets.clear();
    GLsizei end = -1, triangles = 0;
    for (size_t i = run.firstPiece; i < run.firstPiece + run.pieces; ++i) {
      const BatchPiece& piece = b.pieces[i];
      if (!b.shown[i]) continue;
      triangles += piece.count / 3;
      if (piece.first == end) {
        pieceCounts.back() += piece.count;
      } else {
        pieceCounts.push_back(piece.count);
        pieceOffsets.push_back((const void*)(size_t(piece.first) * sizeof(uint32_t)));
      }
      end = piece.first + piece.count;
    }
    if (pieceCounts.empty()) return;
    glBindVertexArray(b.vao.id());
    if (multiDraw) {
      glMultiDrawElements(GL_TRIANGLES, pieceCounts.data(), GL_UNSIGNED_INT, pieceOffsets.data(),
                          GLsizei(pieceCounts.size()));
    } else {
      for (size_t i = 0; i < pieceCounts.size(); ++i)
        glDrawElements(GL_TRIANGLES, pieceCounts[i], GL_UNSIGNED_INT, pieceOffsets[i]);
    }
    stats->drawCalls += multiDraw ? 1 : int(pieceCounts.size());
    stats->triangles += triangles;
  }

  // Which pieces of the static batches the mask selects stand wholly behind the level's boxes
  // as the camera sees them.
  void cullHiddenPieces(const DrawList& list, const CameraView& camera) {
    occlusion.reset(camera.viewProjection);
    for (const StaticBatch& batch : list.batches)
      if (batch.layerBit & camera.cullingMask)
        for (const BatchPiece& piece : batches[batch.key * 31 + batch.layerBit].pieces)
          if (piece.box) occlusion.addBox(piece.model);
    for (const StaticBatch& batch : list.batches) {
      if (!(batch.layerBit & camera.cullingMask)) continue;
      BatchBuffers& b = batches[batch.key * 31 + batch.layerBit];
      for (size_t i = 0; i < b.pieces.size(); ++i)
        b.shown[i] = !occlusion.hidden(b.pieces[i].model);
    }
  }

  // Every shadow caster the mask selects, with the shadow program already set.
  void drawCasters(const DrawList& list, uint32_t mask) {
    setIdentityModel();
    for (const StaticBatch& batch : list.batches) {
      const BatchBuffers& b = batches[batch.key * 31 + batch.layerBit];
      if ((batch.layerBit & mask) && b.casterIndexCount > 0) drawIndices(b, 0, b.casterIndexCount);
    }
    uploadInstances(list, mask, nullptr, true);
    for (size_t s = 0; s < kDrawnShapes.size(); ++s) {
      GLsizei count = 0;
      for (const PatternRun& run : instanceRuns[s]) count += run.count;
      if (count > 0) drawInstances(s, 0, count);
    }
    glBindVertexArray(0);
  }

  // Every mesh the mask selects, a pattern at a time, each pattern with the program that
  // use(pattern) sets up; nothing of a pattern whose program it cannot give.
  template <typename UsePattern>
  void drawByPattern(const DrawList& list, const CameraView& camera, UsePattern use) {
    const uint32_t mask = camera.cullingMask;
    cullHiddenPieces(list, camera);
    setIdentityModel();
    uploadInstances(list, mask, &occlusion, false);
    std::array<bool, kPatternCount> used{};
    for (const StaticBatch& batch : list.batches)
      if (batch.layerBit & mask)
        for (const PatternRun& run : batches[batch.key * 31 + batch.layerBit].runs)
          used[run.pattern] = true;
    for (const auto& runs : instanceRuns)
      for (const PatternRun& run : runs) used[run.pattern] = true;
    for (uint8_t pattern = 0; pattern < kPatternCount; ++pattern) {
      if (!used[pattern] || !use(pattern)) continue;
      for (const StaticBatch& batch : list.batches) {
        if (!(batch.layerBit & mask)) continue;
        const BatchBuffers& b = batches[batch.key * 31 + batch.layerBit];
        for (const PatternRun& run : b.runs)
          if (run.pattern == pattern) drawShownPieces(b, run);
      }
      for (size_t s = 0; s < kDrawnShapes.size(); ++s)
        for (const PatternRun& run : instanceRuns[s])
          if (run.pattern == pattern) drawInstances(s, run.first, run.count);
    }
    glBindVertexArray(0);
  }

  // Builds the programs of every pattern the scene holds and of the marks play may leave on it,
  // for the frame's shadows and time of day, with and without point lights, and draws a
  // triangle with each into a corner of the bound frame (which is cleared after), as a static
  // batch and as an instance, blended as it will be drawn: the software renderer compiles a
  // program's machine code for each pipeline state on its first draw, so a level pays for all
  // of it on its first frame, not on the first shot, the first blast or the first new material
  // in sight.
  void prepareLit(const DrawList& list) {
    uint32_t& warmed = warmedPatterns[size_t(shadowsOn) * 2 + list.lighting.night];
    const uint32_t wanted = list.patterns | kMarkPatterns;
    if ((wanted & ~warmed) == 0) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowsOn ? shadowMap.id() : 0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glViewport(0, 0, 1, 1);
    setIdentityModel();
    const float instance[kInstanceFloats] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1,
                                             0, 0, 0, 0, 1, 1, 1, 1, 1, 0};
    glBindBuffer(GL_ARRAY_BUFFER, shapes[0].instances.id());
    glBufferData(GL_ARRAY_BUFFER, sizeof instance, instance, GL_STREAM_DRAW);
    for (const PatternRun& run : warmBatch.runs) {
      const uint32_t bit = 1u << run.pattern;
      if (!(wanted & bit) || (warmed & bit)) continue;
      warmed |= bit;
      blendFor(run.pattern);
      for (bool lights : {false, true}) {
        gl::Program* p = litProgram(run.pattern, shadowsOn, list.lighting.night, lights);
        if (!p) continue;
        p->use();
        glBindVertexArray(warmBatch.vao.id());
        glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT,
                       (void*)(size_t(run.first) * sizeof(uint32_t)));
        glBindVertexArray(shapes[0].vao.id());
        glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_SHORT, nullptr, 1);
      }
    }
    blendFor(0);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, list.width, list.height);
  }

  void drawShadowMap(const DrawList& list, const RendererOptions& options) {
    const eng::Lighting& l = list.lighting;
    shadowsOn = options.shadows && l.shadows && !list.cameras.empty();
    if (!shadowsOn) return;
    ensureShadowMap(options.shadowMapSize);
    const CameraView& eye = list.cameras.front();
    eng::Vec3 forward = l.sunDirection.normalized();
    eng::Vec3 helper = std::fabs(forward.y) > 0.99f ? eng::Vec3{1, 0, 0} : eng::Vec3{0, 1, 0};
    eng::Basis basis;
    basis.forward = forward;
    basis.right = helper.cross(forward).normalized();
    basis.up = forward.cross(basis.right);
    // Snapped to whole texels, so shadow edges hold still as the player moves.
    float texel = 2 * kShadowReach / float(options.shadowMapSize);
    const Mat4& v = eye.view;
    const eng::Vec3 ahead{-v.at(2, 0), 0, -v.at(2, 2)};  // the way the eye looks, level
    eng::Vec3 focus = eye.position;
    if (ahead.length() > 1e-3f) focus += ahead.normalized() * kShadowAhead;
    float across = std::round(basis.right.dot(focus) / texel) * texel;
    float upward = std::round(basis.up.dot(focus) / texel) * texel;
    float along = basis.forward.dot(focus);
    focus = basis.right * across + basis.up * upward + basis.forward * along;
    Mat4 view = Mat4::view(focus - forward * (kShadowDepth / 2), basis);
    Mat4 projection = Mat4::orthographic(kShadowReach, kShadowReach, 0, kShadowDepth);
    Mat4 lightViewProjection = projection * view;
    Mat4 toTexture;
    toTexture.at(0, 0) = toTexture.at(1, 1) = toTexture.at(2, 2) = 0.5f;
    toTexture.at(0, 3) = toTexture.at(1, 3) = toTexture.at(2, 3) = 0.5f;
    shadowMatrix = toTexture * lightViewProjection;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo.id());
    glViewport(0, 0, shadowSize, shadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    // Only the faces turned from the sun: half the work, and lit faces cannot shadow themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glFrontFace(GL_CW);
    shadow.use();
    glUniformMatrix4fv(shadow.uniform("uViewProjection"), 1, GL_FALSE, lightViewProjection.data());
    drawCasters(list, eye.cullingMask);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  void setLighting(gl::Program& p, const DrawList& list, const CameraView& camera, double seconds,
                   float exposure) {
    const eng::Lighting& l = list.lighting;
    uniform3(p, "uSunDirection", -l.sunDirection.normalized());
    uniform3(p, "uSunColor", linear(l.sunColor, l.sunIntensity));
    uniform3(p, "uAmbientSky", linear(l.ambientSky));
    uniform3(p, "uAmbientGround", linear(l.ambientGround));
    uniform3(p, "uCameraPosition", camera.position);
    uniform3(p, "uFogColor", linear(list.fogColor));
    glUniform1f(p.uniform("uFogDensity"), list.fog && camera.fog ? list.fogDensity : 0);
    glUniform1f(p.uniform("uExposure"), exposure);
    glUniform1f(p.uniform("uTime"), float(std::fmod(seconds, 3600.0)));
  }

  // Brings the sky's cube map up to date for the camera that shows the sky: all of it when the
  // level's light, fog or sky changes, else one face every few frames as the clouds drift.
  void updateSky(const DrawList& list, const CameraView& camera, double seconds) {
    const eng::Lighting& l = list.lighting;
    const int kind = skyKind(list);
    SkyLook look{kind,
                 -l.sunDirection.normalized(),
                 linear(l.sunColor, l.sunIntensity),
                 linear(l.ambientSky),
                 linear(list.fogColor),
                 list.fog && camera.fog ? list.fogDensity : 0};
    gl::Program* face = skyProgram(kind, true);
    if (!face) return;
    const bool whole = skyCube.prepare(look);
    if (!whole && !skyCube.faceDue()) return;
    face->use();
    setSkyLook(*face, look, seconds);
    glUniform1f(face->uniform("uSkyRange"), skyCube.range());
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(emptyVao.id());
    skyCube.draw(whole, [&](const float* faceMatrix) {
      glUniformMatrix3fv(face->uniform("uFace"), 1, GL_FALSE, faceMatrix);
      glDrawArrays(GL_TRIANGLES, 0, 3);
      stats->drawCalls++;
    });
    glEnable(GL_DEPTH_TEST);
  }

  void setSkyLook(gl::Program& p, const SkyLook& look, double seconds) {
    uniform3(p, "uSunDirection", look.sunDirection);
    uniform3(p, "uSunColor", look.sunColor);
    uniform3(p, "uAmbientSky", look.ambientSky);
    uniform3(p, "uFogColor", look.fogColor);
    glUniform1f(p.uniform("uFogDensity"), look.fogDensity);
    glUniform1f(p.uniform("uTime"), float(std::fmod(seconds, 3600.0)));
  }

  // The runs of cells along each row of the occlusion grid that no box wholly covers, as
  // rectangles on the screen: the only places the sky can show. Every pixel the sky's draw
  // rasterises is shaded, behind the world or not.
  GLsizei uploadOpenSky() {
    scratch.clear();
    using G = OcclusionGrid;
    for (int row = 0; row < G::kRows; ++row)
      for (int column = 0; column < G::kColumns;) {
        if (occlusion.covered(column, row)) {
          ++column;
          continue;
        }
        const int from = column;
        while (column < G::kColumns && !occlusion.covered(column, row)) ++column;
        const float x0 = float(from) / G::kColumns * 2 - 1,
                    x1 = float(column) / G::kColumns * 2 - 1;
        const float y0 = float(row) / G::kRows * 2 - 1, y1 = float(row + 1) / G::kRows * 2 - 1;
        scratch.insert(scratch.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
      }
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer.id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size() * sizeof(float)), scratch.data(),
                 GL_STREAM_DRAW);
    return GLsizei(scratch.size() / 2);
  }

  // The sky behind the camera the occlusion grid was last made for.
  void drawSky(const DrawList& list, const CameraView& camera, float exposure) {
    gl::Program* sky = skyProgram(skyKind(list), false);
    if (!sky || !skyCube.ready()) return;
    const GLsizei vertices = uploadOpenSky();
    if (vertices == 0) return;
    sky->use();
    setSkyLook(*sky, skyCube.look(), 0);
    glUniform1f(sky->uniform("uExposure"), exposure);
    glUniform1f(sky->uniform("uSkyRange"), skyCube.range());
    uniform3(*sky, "uCameraPosition", camera.position);
    Mat4 inverse = camera.viewProjection.inverse();
    glUniformMatrix4fv(sky->uniform("uInverseViewProjection"), 1, GL_FALSE, inverse.data());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_CUBE_MAP, skyCube.texture());
    glActiveTexture(GL_TEXTURE0);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao.id());
    glDrawArrays(GL_TRIANGLES, 0, vertices);
    stats->drawCalls++;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
  }

  void drawLit(const DrawList& list, const CameraView& camera, double seconds, float exposure) {
    std::vector<float> positions, colours;
    std::vector<LightItem> reaching = list.lights;
    // The camera's own fill takes a free slot, or the slot of the light farthest from it.
    if (camera.fill.intensity > 0) {
      if (reaching.size() == DrawList::kMaxLights) {
        auto farthest = std::max_element(reaching.begin(), reaching.end(), [&](auto& a, auto& b) {
          return eng::distance(a.position, camera.position) <
                 eng::distance(b.position, camera.position);
        });
        reaching.erase(farthest);
      }
      reaching.push_back(camera.fill);
    }
    for (const LightItem& light : reaching) {
      positions.insert(positions.end(),
                       {light.position.x, light.position.y, light.position.z, light.range});
      eng::Vec3 c = linear(light.color, light.intensity);
      colours.insert(colours.end(), {c.x, c.y, c.z});
    }
    const auto lights = GLsizei(reaching.size());
    // Slots beyond the lights reach nothing.
    positions.resize(DrawList::kMaxLights * 4, 0);
    colours.resize(DrawList::kMaxLights * 3, 0);
    const float texel = 1.0f / float(std::max(shadowSize, 1));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowsOn ? shadowMap.id() : 0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the engine's world is left-handed; GL's view space is not
    drawByPattern(list, camera, [&](uint8_t pattern) {
      // Both light variants at once: a shot's flash must not wait for a shader to compile.
      gl::Program* withLights = litProgram(pattern, shadowsOn, list.lighting.night, true);
      gl::Program* without = litProgram(pattern, shadowsOn, list.lighting.night, false);
      gl::Program* p = lights > 0 ? withLights : without;
      if (!p) return false;
      p->use();
      blendFor(pattern);
      setLighting(*p, list, camera, seconds, exposure);
      glUniformMatrix4fv(p->uniform("uViewProjection"), 1, GL_FALSE, camera.viewProjection.data());
      glUniformMatrix4fv(p->uniform("uShadowMatrix"), 1, GL_FALSE, shadowMatrix.data());
      glUniform2f(p->uniform("uShadowTexel"), texel, texel);
      if (lights > 0) {
        glUniform4fv(p->uniform("uLightPosition"), DrawList::kMaxLights, positions.data());
        glUniform3fv(p->uniform("uLightColor"), DrawList::kMaxLights, colours.data());
      }
      return true;
    });
    blendFor(0);
    glDisable(GL_CULL_FACE);
  }

  void drawParticles(const DrawList& list, const CameraView& camera) {
    sortedParticles.clear();
    for (const ParticleItem& p : list.particles)
      if (p.layerBit & camera.cullingMask)
        sortedParticles.emplace_back(eng::distance(p.position, camera.position), &p);
    if (sortedParticles.empty()) return;
    // Far to near, and the glows after everything that covers: a flash or a fireball lights the
    // smoke it stands in rather than being hidden by it.
    std::sort(sortedParticles.begin(), sortedParticles.end(), [](const auto& a, const auto& b) {
      if (a.second->additive != b.second->additive) return b.second->additive;
      return a.first > b.first;
    });
    // The camera's own right and up, for quads that face it.
    const Mat4& v = camera.view;
    eng::Vec3 right{v.at(0, 0), v.at(0, 1), v.at(0, 2)};
    eng::Vec3 up{v.at(1, 0), v.at(1, 1), v.at(1, 2)};
    scratch.clear();
    for (const auto& [distance, p] : sortedParticles) {
      float half = p->size / 2;
      eng::Vec3 centre = p->position, u = right * half, w = up * half;
      float streak = p->streak.length();
      if (streak > 1e-4f) {
        // Along the streak, and as wide as the particle across it, facing the camera.
        eng::Vec3 along = p->streak * 0.5f;
        eng::Vec3 toEye = (camera.position - p->position).normalized();
        eng::Vec3 side = along.cross(toEye).normalized() * half;
        centre = p->position - along;
        u = along + along.normalized() * half;
        w = side;
      }
      float a = p->color.a;
      float premultiplied[4] = {p->color.r * a, p->color.g * a, p->color.b * a,
                                p->additive ? 0 : a};
      const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
      for (const auto& c : corners) {
        eng::Vec3 at = centre + u * c[0] + w * c[1];
        float cornerX = streak > 1e-4f ? 0 : c[0];
        scratch.insert(scratch.end(), {at.x, at.y, at.z, cornerX, c[1], premultiplied[0],
                                       premultiplied[1], premultiplied[2], premultiplied[3]});
      }
    }
    particles.use();
    glUniformMatrix4fv(particles.uniform("uViewProjection"), 1, GL_FALSE,
                       camera.viewProjection.data());
    glBindVertexArray(particleVao.id());
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer.id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size() * sizeof(float)), scratch.data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(scratch.size() / kParticleFloats));
    stats->drawCalls++;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
  }
};

std::unique_ptr<SceneRenderer> SceneRenderer::create(const RendererOptions& options,
                                                     std::string& error) {
  std::unique_ptr<SceneRenderer> renderer(new SceneRenderer(options));
  if (!renderer->impl_->build(error)) return nullptr;
  return renderer;
}

SceneRenderer::SceneRenderer(const RendererOptions& options)
    : options_(options), impl_(std::make_unique<Impl>()) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::prepareEveryProgram() {
  Impl& r = *impl_;
  r.stats = &stats_;
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  constexpr int kSide = 16;  // the programs' machine code depends on the frame's kind, not size
  r.ensureFrame(kSide, kSide, std::clamp(options_.samples, 1, std::max(1, int(maxSamples))));
  glBindFramebuffer(GL_FRAMEBUFFER, r.frameFbo.id());
  r.shadowsOn = options_.shadows;
  if (r.shadowsOn) r.ensureShadowMap(options_.shadowMapSize);
  DrawList every;
  every.width = every.height = kSide;
  every.patterns = (1u << kPatternCount) - 1;
  for (bool night : {false, true}) {
    every.lighting.night = night;
    r.prepareLit(every);
  }
  for (size_t kind = 0; kind < kSkyKinds; ++kind) {
    r.skyProgram(int(kind), false);
    r.skyProgram(int(kind), true);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

int SceneRenderer::programsBuilt() const {
  return impl_->programsBuilt;
}

void SceneRenderer::draw(const DrawList& list, double seconds, unsigned framebuffer) {
  stats_ = {};
  Impl& r = *impl_;
  r.stats = &stats_;
  if (list.width <= 0 || list.height <= 0) return;
  r.syncBatches(list);
  if (list.cameras.empty()) {
    // No camera on (a menu, the boot screen): the frame is the interface's dark slate alone,
    // cleared straight into the target with no frame of samples to clear and resolve.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, list.width, list.height);
    glClearColor(0.078f, 0.094f, 0.122f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  r.drawShadowMap(list, options_);

  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  int samples = std::clamp(options_.samples, 1, std::max(1, int(maxSamples)));
  for (const CameraView& camera : list.cameras)
    if (camera.clearMode == eng::Camera::ClearMode::Skybox) {
      r.updateSky(list, camera, seconds);
      break;
    }
  r.ensureFrame(list.width, list.height, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, r.frameFbo.id());
  glViewport(0, 0, list.width, list.height);
  r.prepareLit(list);
  // The software renderer clears every sample of the frame by hand, so the frame is cleared
  // once: a sky behind the first camera covers whatever it leaves, and each camera after it
  // draws in a nearer slice of the depth range instead of clearing depth. Only the first camera
  // clears (the draw list drops those a clearing camera hides).
  using Clear = eng::Camera::ClearMode;
  const Clear clear = list.cameras.front().clearMode;
  const eng::Color background = list.cameras.front().background;
  glClearColor(background.r, background.g, background.b, 1);
  glClear(clear == Clear::Skybox ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const size_t cameras = list.cameras.size();
  auto slice = [&](size_t i) {
    gl::depthRange(float(cameras - 1 - i) / float(cameras), float(cameras - i) / float(cameras));
  };
  // Solid meshes nearest camera first, so the world behind the weapon in hand fails the depth
  // test instead of being shaded and then drawn over.
  for (size_t i = cameras; i-- > 0;) {
    slice(i);
    r.drawLit(list, list.cameras[i], seconds, options_.exposure);
  }
  // The last camera drawn above is the first, whose occlusion grid tells where sky shows.
  if (clear == Clear::Skybox) {
    slice(0);
    r.drawSky(list, list.cameras.front(), options_.exposure);
  }
  // Particles blend over what lies behind them: the farthest camera's first.
  for (size_t i = 0; i < cameras; ++i) {
    slice(i);
    r.drawParticles(list, list.cameras[i]);
  }
  gl::depthRange(0, 1);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, r.frameFbo.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, list.width, list.height, 0, 0, list.width, list.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

std::vector<uint8_t> SceneRenderer::readPixels(int width, int height) {
  std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL counts rows from the bottom; images count them from the top.
  const size_t row = size_t(width) * 4;
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(pixels.begin() + long(y * row), pixels.begin() + long((y + 1) * row),
                     pixels.begin() + long((height - 1 - y) * row));
  return pixels;
}

}  // namespace render
