#include "render/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "render/gl/objects.h"
#include "render/gl/program.h"
#include "render/materials.h"
#include "render/shaders.h"
#include "render/shapes.h"

namespace render {

namespace {

using Shape = eng::MeshRenderer::Shape;

// The shapes with meshes of their own; capsules arrive as cylinders and spheres.
constexpr std::array kDrawnShapes = {Shape::Box, Shape::Sphere, Shape::Cylinder, Shape::Plane};
constexpr int kInstanceFloats = 16 + 4 + 1;  // model, colour, material
constexpr int kBatchFloats = 3 + 3 + 4 + 1;  // position, normal, colour, material
constexpr int kParticleFloats = 3 + 2 + 4;   // position, corner, colour
constexpr float kShadowReach = 60;           // metres either side of the eye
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

struct BatchBuffers {
  uint64_t signature = 0;
  gl::VertexArray vao;
  gl::Buffer vertices, indices;
  GLsizei indexCount = 0;
  bool seen = false;
};

// Attributes 4 to 7 carry the model matrix; without an array bound they read this constant.
void setIdentityModel() {
  glVertexAttrib4f(4, 1, 0, 0, 0);
  glVertexAttrib4f(5, 0, 1, 0, 0);
  glVertexAttrib4f(6, 0, 0, 1, 0);
  glVertexAttrib4f(7, 0, 0, 0, 1);
}

}  // namespace

struct SceneRenderer::Impl {
  gl::Program lit, shadow, sky, particles;
  std::array<ShapeBuffers, kDrawnShapes.size()> shapes;
  std::unordered_map<uint64_t, BatchBuffers> batches;
  gl::VertexArray emptyVao, particleVao;
  gl::Buffer particleBuffer;
  gl::Framebuffer shadowFbo;
  gl::Texture shadowMap;
  int shadowSize = 0;
  gl::Framebuffer frameFbo;
  gl::Renderbuffer frameColor, frameDepth;
  int frameWidth = 0, frameHeight = 0, frameSamples = 0;
  std::vector<float> scratch;
  std::vector<std::pair<float, const ParticleItem*>> sortedParticles;
  Mat4 shadowMatrix;
  bool shadowsOn = false;
  FrameStats* stats = nullptr;

  bool build(std::string& error) {
    const gl::Dialect dialect = gl::currentDialect();
    lit = gl::Program::build(shaders::kLitVertex, shaders::kLitFragment, dialect, error);
    shadow = gl::Program::build(shaders::kShadowVertex, shaders::kShadowFragment, dialect, error);
    sky = gl::Program::build(shaders::kSkyVertex, shaders::kSkyFragment, dialect, error);
    particles =
        gl::Program::build(shaders::kParticleVertex, shaders::kParticleFragment, dialect, error);
    if (!lit || !shadow || !sky || !particles) return false;

    lit.use();
    std::vector<float> looks;
    for (const MaterialLook& m : materials())
      looks.insert(looks.end(), {float(m.pattern), m.shine, m.detail, m.scale});
    glUniform4fv(lit.uniform("uMaterials"), GLsizei(materials().size()), looks.data());
    glUniform1i(lit.uniform("uShadowMap"), 0);

    for (size_t i = 0; i < kDrawnShapes.size(); ++i) buildShape(shapes[i], unitShape(kDrawnShapes[i]));
    emptyVao = gl::makeVertexArray();
    particleVao = gl::makeVertexArray();
    particleBuffer = gl::makeBuffer();
    glBindVertexArray(particleVao.id());
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer.id());
    const GLsizei stride = kParticleFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, (void*)(5 * sizeof(float)));
    glBindVertexArray(0);
    return true;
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
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                          (void*)offsetof(ShapeVertex, normal));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, s.instances.id());
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (GLuint c = 0; c < 4; ++c) {
      glEnableVertexAttribArray(4 + c);
      glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride, (void*)(c * 4 * sizeof(float)));
      glVertexAttribDivisor(4 + c, 1);
    }
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, (void*)(16 * sizeof(float)));
    glVertexAttribDivisor(2, 1);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, (void*)(20 * sizeof(float)));
    glVertexAttribDivisor(3, 1);
    glBindVertexArray(0);
  }

  // Merges a static batch into one vertex buffer in world space: one draw for all of it.
  void mergeBatch(BatchBuffers& b, const StaticBatch& batch) {
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    for (const MeshItem& item : batch.items) {
      const ShapeMesh& mesh = unitMeshOf(item.shape);
      auto base = uint32_t(vertices.size() / kBatchFloats);
      const Mat4& m = item.model;
      eng::Vec3 axes[3] = {{m.at(0, 0), m.at(1, 0), m.at(2, 0)},
                           {m.at(0, 1), m.at(1, 1), m.at(2, 1)},
                           {m.at(0, 2), m.at(1, 2), m.at(2, 2)}};
      for (const ShapeVertex& v : mesh.vertices) {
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
      for (uint16_t i : mesh.indices) indices.push_back(base + i);
    }
    b.vao = gl::makeVertexArray();
    b.vertices = gl::makeBuffer();
    b.indices = gl::makeBuffer();
    b.indexCount = GLsizei(indices.size());
    glBindVertexArray(b.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, b.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = kBatchFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, (void*)(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, (void*)(10 * sizeof(float)));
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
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
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frameColor.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, frameDepth.id());
  }

  // Draws every mesh the mask selects with program, whose view-projection is already set.
  void drawMeshes(const DrawList& list, uint32_t mask) {
    setIdentityModel();
    for (const StaticBatch& batch : list.batches) {
      if (!(batch.layerBit & mask)) continue;
      const BatchBuffers& b = batches[batch.key * 31 + batch.layerBit];
      glBindVertexArray(b.vao.id());
      glDrawElements(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr);
      stats->drawCalls++;
      stats->triangles += b.indexCount / 3;
    }
    for (size_t s = 0; s < kDrawnShapes.size(); ++s) {
      scratch.clear();
      for (const MeshItem& item : list.meshes) {
        if (!(item.layerBit & mask) || shapeSlot(item.shape) != s) continue;
        scratch.insert(scratch.end(), item.model.m.begin(), item.model.m.end());
        scratch.insert(scratch.end(), {item.color.r, item.color.g, item.color.b, item.color.a,
                                       float(item.material)});
      }
      if (scratch.empty()) continue;
      ShapeBuffers& shape = shapes[s];
      glBindVertexArray(shape.vao.id());
      glBindBuffer(GL_ARRAY_BUFFER, shape.instances.id());
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size() * sizeof(float)), scratch.data(),
                   GL_STREAM_DRAW);
      auto count = GLsizei(scratch.size() / kInstanceFloats);
      glDrawElementsInstanced(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
      stats->drawCalls++;
      stats->triangles += shape.indexCount / 3 * count;
    }
    glBindVertexArray(0);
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
    eng::Vec3 focus = eye.position;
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
    glDisable(GL_CULL_FACE);
    shadow.use();
    glUniformMatrix4fv(shadow.uniform("uViewProjection"), 1, GL_FALSE, lightViewProjection.data());
    drawMeshes(list, eye.cullingMask);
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
    glUniform1f(p.uniform("uFogDensity"), list.fog ? list.fogDensity : 0);
    glUniform1f(p.uniform("uExposure"), exposure);
    glUniform1f(p.uniform("uTime"), float(std::fmod(seconds, 3600.0)));
  }

  void drawSky(const DrawList& list, const CameraView& camera, double seconds, float exposure) {
    sky.use();
    setLighting(sky, list, camera, seconds, exposure);
    Mat4 inverse = camera.viewProjection.inverse();
    glUniformMatrix4fv(sky.uniform("uInverseViewProjection"), 1, GL_FALSE, inverse.data());
    glUniform1i(sky.uniform("uSky"), list.sky);
    glUniform1i(sky.uniform("uNight"), list.lighting.night ? 1 : 0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao.id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats->drawCalls++;
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
  }

  void drawLit(const DrawList& list, const CameraView& camera, double seconds, float exposure) {
    lit.use();
    setLighting(lit, list, camera, seconds, exposure);
    glUniformMatrix4fv(lit.uniform("uViewProjection"), 1, GL_FALSE, camera.viewProjection.data());
    glUniformMatrix4fv(lit.uniform("uShadowMatrix"), 1, GL_FALSE, shadowMatrix.data());
    glUniform1i(lit.uniform("uShadows"), shadowsOn ? 1 : 0);
    glUniform1i(lit.uniform("uNight"), list.lighting.night ? 1 : 0);
    glUniform2f(lit.uniform("uShadowTexel"), 1.0f / float(std::max(shadowSize, 1)),
                1.0f / float(std::max(shadowSize, 1)));
    std::vector<float> positions, colours;
    for (const LightItem& light : list.lights) {
      positions.insert(positions.end(), {light.position.x, light.position.y, light.position.z, light.range});
      eng::Vec3 c = linear(light.color, light.intensity);
      colours.insert(colours.end(), {c.x, c.y, c.z});
    }
    auto lights = GLsizei(list.lights.size());
    glUniform1i(lit.uniform("uLightCount"), lights);
    if (lights > 0) {
      glUniform4fv(lit.uniform("uLightPosition"), lights, positions.data());
      glUniform3fv(lit.uniform("uLightColor"), lights, colours.data());
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowsOn ? shadowMap.id() : 0);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the engine's world is left-handed; GL's view space is not
    drawMeshes(list, camera.cullingMask);
    glDisable(GL_CULL_FACE);
  }

  void drawParticles(const DrawList& list, const CameraView& camera) {
    sortedParticles.clear();
    for (const ParticleItem& p : list.particles)
      if (p.layerBit & camera.cullingMask)
        sortedParticles.emplace_back(eng::distance(p.position, camera.position), &p);
    if (sortedParticles.empty()) return;
    std::sort(sortedParticles.begin(), sortedParticles.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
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
      float premultiplied[4] = {p->color.r * a, p->color.g * a, p->color.b * a, p->additive ? 0 : a};
      const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
      for (const auto& c : corners) {
        eng::Vec3 at = centre + u * c[0] + w * c[1];
        float cornerX = streak > 1e-4f ? 0 : c[0];
        scratch.insert(scratch.end(), {at.x, at.y, at.z, cornerX, c[1], premultiplied[0],
                                       premultiplied[1], premultiplied[2], premultiplied[3]});
      }
    }
    particles.use();
    glUniformMatrix4fv(particles.uniform("uViewProjection"), 1, GL_FALSE, camera.viewProjection.data());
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

void SceneRenderer::draw(const DrawList& list, double seconds, unsigned framebuffer) {
  stats_ = {};
  Impl& r = *impl_;
  r.stats = &stats_;
  if (list.width <= 0 || list.height <= 0) return;
  r.syncBatches(list);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  r.drawShadowMap(list, options_);

  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  int samples = std::clamp(options_.samples, 1, std::max(1, int(maxSamples)));
  r.ensureFrame(list.width, list.height, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, r.frameFbo.id());
  glViewport(0, 0, list.width, list.height);
  // With no camera on (a menu) the frame is the interface's dark slate.
  glClearColor(0.078f, 0.094f, 0.122f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const CameraView& camera : list.cameras) {
    if (camera.clearMode == eng::Camera::ClearMode::SolidColor) {
      glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glClear(GL_DEPTH_BUFFER_BIT);
    if (camera.clearMode == eng::Camera::ClearMode::Skybox)
      r.drawSky(list, camera, seconds, options_.exposure);
    r.drawLit(list, camera, seconds, options_.exposure);
    r.drawParticles(list, camera);
  }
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
