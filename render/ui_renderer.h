#pragma once
// Draws the interface over the frame with OpenGL: the laid-out panels, pictures, buttons and
// labels of the scene's canvases (see ui/ui_batch.h), with the icon atlas and the glyph atlas as
// textures. Needs a current GL 3.3 core (or ES 3.0) context.
#include <memory>
#include <string>

#include "engine/engine.h"
#include "render/ui/ui_batch.h"

namespace render {

// When the icons are painted: before the renderer is made (every frame has them all), or on a
// worker thread while the boot screen shows (its spinner is painted at once; the rest arrive a
// few frames later) so that a window shows its first frame without waiting for them.
enum class IconPainting { Now, WhileBooting };

class UiRenderer {
 public:
  // Null, with the reason in error, when the fonts are missing or a shader does not compile.
  static std::unique_ptr<UiRenderer> create(std::string& error,
                                            IconPainting painting = IconPainting::Now);
  ~UiRenderer();

  // Draws the interface into framebuffer (0: the window's), which is width x height pixels.
  void draw(const eng::Engine& engine, int width, int height, double seconds,
            const ui::PointerLook& pointer = {}, unsigned framebuffer = 0);

  const ui::UiBatch& lastBatch() const;

 private:
  struct Impl;
  explicit UiRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace render
