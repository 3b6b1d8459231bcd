#pragma once
// Draws a frame's draw list with OpenGL into the current context: the shadow map from the sun,
// then each camera in turn (sky, meshes, particles) into a multisampled frame that is resolved
// into the target framebuffer. Needs a current GL 3.3 core (or ES 3.0) context.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/draw_list.h"

namespace render {

struct RendererOptions {
  int samples = 4;  // multisampling; 1 for none
  bool shadows = true;
  int shadowMapSize = 1536;
  float exposure = 1.0f;
};

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

class SceneRenderer {
 public:
  // Null, with the reason in error, when the context lacks what the renderer needs or a shader
  // does not compile.
  static std::unique_ptr<SceneRenderer> create(const RendererOptions& options, std::string& error);
  ~SceneRenderer();

  // Draws list (its width × height) into framebuffer (0: the window's). seconds moves water and
  // clouds.
  void draw(const DrawList& list, double seconds, unsigned framebuffer = 0);
  const FrameStats& lastFrame() const { return stats_; }
  // Builds and warms the programs of every material pattern and sky, by day and by night, for
  // the options as they stand: called while the game starts, so that no level's first frame
  // waits on the shader compiler. Leaves the window's framebuffer bound.
  void prepareEveryProgram();
  // Shader programs compiled since the renderer was made: a frame that adds to it waited on
  // the compiler.
  int programsBuilt() const;
  RendererOptions& options() { return options_; }

  // The frame last drawn into the window's framebuffer, top row first, 8-bit RGBA.
  static std::vector<uint8_t> readPixels(int width, int height);

 private:
  struct Impl;
  explicit SceneRenderer(const RendererOptions& options);
  RendererOptions options_;
  FrameStats stats_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace render
