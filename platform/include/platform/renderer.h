#pragma once
// What the frame loop draws a frame with, once the engine's frame has run.
#include "engine/engine.h"
#include "platform/platform.h"

namespace platform {

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void draw(const eng::Engine& engine, const DrawableSize& target) = 0;
};

}  // namespace platform
