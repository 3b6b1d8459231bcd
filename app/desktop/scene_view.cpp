#include "app/desktop/scene_view.h"

#include "app/desktop/display_quality.h"
#include "game/options/running_settings.h"
#include "render/png_file.h"

namespace app::desktop {

std::unique_ptr<SceneView> SceneView::create(const render::RendererOptions& options,
                                             std::string& error, Readiness readiness) {
  auto view = std::make_unique<SceneView>();
  view->renderer_ = render::SceneRenderer::create(options, error);
  if (!view->renderer_) return nullptr;
  const bool behindBoot = readiness == Readiness::BehindBootScreen;
  view->interface_ = render::UiRenderer::create(
      error, behindBoot ? render::IconPainting::WhileBooting : render::IconPainting::Now);
  if (!view->interface_) return nullptr;
  // While the game starts, not on the first frame of the first mission.
  view->programsPending_ = true;
  if (!behindBoot) view->prepareEveryProgram();
  return view;
}

void SceneView::prepareEveryProgram() {
  applyDisplayQuality(options::current().display, renderer_->options());
  renderer_->prepareEveryProgram();
  programsPending_ = false;
}

void SceneView::draw(const eng::Engine& engine, const platform::DrawableSize& target) {
  if (programsPending_ && drewOnce_) prepareEveryProgram();
  drewOnce_ = true;
  render::buildDrawList(engine, target.width, target.height, list_);
  applyDisplayQuality(options::current().display, renderer_->options());
  renderer_->draw(list_, engine.time().realTime());
  const eng::UiPointer& pointer = engine.uiPointer();
  // The ring is for the keyboard and the pad: a mouse player sees the hover look instead.
  const eng::Device last = engine.input().lastDevice();
  const bool ringed = last == eng::Device::Keyboard || last == eng::Device::Gamepad;
  // A finger hovers over nothing: a button it lifted from must not stay lit.
  const bool hovering = last != eng::Device::Touch;
  interface_->draw(engine, target.width, target.height, engine.time().realTime(),
                   {hovering ? pointer.hovered() : nullptr, pointer.pressed(),
                    ringed ? engine.uiFocus().current() : nullptr});
}

bool SceneView::screenshot(const eng::Engine& engine, const platform::DrawableSize& size,
                           const std::string& path) {
  // Drawn afresh so that the pixels read next are this frame at this size, not an earlier one.
  draw(engine, size);
  return render::writePng(path, size.width, size.height,
                          render::SceneRenderer::readPixels(size.width, size.height));
}

}  // namespace app::desktop
