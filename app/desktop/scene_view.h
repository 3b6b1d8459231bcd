#pragma once
// The game drawn with OpenGL: each frame the engine's scene becomes a draw list and the renderer
// draws it into the current context's window, with the interface over it, at the player's shadow
// and multisampling settings. Screenshots draw the scene as it stands and save it as a PNG.
#include <memory>
#include <string>

#include "platform/renderer.h"
#include "render/draw_list.h"
#include "render/scene_renderer.h"
#include "render/ui_renderer.h"

namespace app::desktop {

// When the view gets ready to draw everything: before its first frame (offscreen: tests, scripts,
// screenshots), or behind the boot screen of a window, which shows its first frame at once and
// meanwhile paints the icons on a worker thread and builds the renderer's programs on its
// second frame.
enum class Readiness { BeforeFirstFrame, BehindBootScreen };

class SceneView : public platform::Renderer {
 public:
  // Null, with the reason in error, when the current context cannot run the renderer.
  static std::unique_ptr<SceneView> create(const render::RendererOptions& options,
                                           std::string& error,
                                           Readiness readiness = Readiness::BeforeFirstFrame);

  void draw(const eng::Engine& engine, const platform::DrawableSize& target) override;
  // Draws the scene now at size and writes the frame to path; false when it cannot be written.
  bool screenshot(const eng::Engine& engine, const platform::DrawableSize& size,
                  const std::string& path);

  render::SceneRenderer& renderer() { return *renderer_; }
  const render::DrawList& drawList() const { return list_; }

 private:
  void prepareEveryProgram();

  std::unique_ptr<render::SceneRenderer> renderer_;
  std::unique_ptr<render::UiRenderer> interface_;
  render::DrawList list_;
  bool programsPending_ = false;  // built on the frame after the first
  bool drewOnce_ = false;
};

}  // namespace app::desktop
