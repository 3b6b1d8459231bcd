/*
 * Draws the interface batch with OpenGL and keeps the atlases and textures it samples. Creation
 * loads the fonts, builds the shader program and uploads the first pages; a worker may paint the
 * full icon set meanwhile, with a small boot atlas standing in. Each draw first takes over
 * finished icons, then builds the batch, then uploads the glyphs that building added, and only
 * then issues the runs. Creation and drawing make OpenGL calls, so both need the context current.
 */
#include "render/ui_renderer.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <future>
#include <vector>

#include "render/gl/objects.h"
#include "render/gl/program.h"
#include "render/icons/icon_atlas.h"
#include "render/shaders.h"
#include "render/text/font_set.h"
#include "render/text/glyph_atlas.h"

namespace render {

namespace {

void texture2d(GLuint id, GLint format, int size, GLenum layout, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows are tightly packed. The default alignment of 4 would misread one-byte pixels whenever the
  // size is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format, size, size, 0, layout, GL_UNSIGNED_BYTE, pixels);
  gl::sampleLinearClamped();
}

}  // namespace

// Members are destroyed in reverse order, so the batcher goes before the fonts, glyphs and icons
// it refers to. Keep it declared after them.
struct UiRenderer::Impl {
  std::unique_ptr<text::FontSet> fonts;
  std::unique_ptr<text::GlyphAtlas> glyphs;
  std::unique_ptr<icons::IconAtlas> icons;
  std::future<std::unique_ptr<icons::IconAtlas>> painting;  // every icon, while booting
  std::unique_ptr<ui::UiBatcher> batcher;
  gl::Program program;
  gl::VertexArray vao;
  gl::Buffer vbo;
  gl::Texture glyphTexture;
  std::vector<gl::Texture> iconPages;
  gl::Texture blank;  // for runs that sample no icon page
  // Points into the batcher, so it holds the latest build and stays null until the first draw.
  const ui::UiBatch* last = nullptr;

  void uploadGlyphs() {
    const std::optional<text::PageRegion> changed = glyphs->takeChanged();
    if (!changed) return;
    glBindTexture(GL_TEXTURE_2D, glyphTexture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The changed region is a window into the full page, so OpenGL has to step a whole page row
    // between its lines. On a page 1024 wide, a region at x 10, y 3 starts at byte 3082.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, glyphs->size());
    const uint8_t* from =
        glyphs->pixels().data() + static_cast<size_t>(changed->y) * glyphs->size() + changed->x;
    glTexSubImage2D(GL_TEXTURE_2D, 0, changed->x, changed->y, changed->width, changed->height,
                    GL_RED, GL_UNSIGNED_BYTE, from);
    // Row length is context state; left set, it would skew the next tightly packed upload.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }

  // Texture i holds atlas page i, the number a run's iconPage refers to. Call it only between a
  // draw and the next build, as a batch built from the old atlas carries the old pages and
  // coordinates.
  void useIcons(std::unique_ptr<icons::IconAtlas> atlas) {
    icons = std::move(atlas);
    iconPages.clear();
    for (const std::vector<uint8_t>& page : icons->pages()) {
      iconPages.push_back(gl::makeTexture());
      texture2d(iconPages.back().id(), GL_RGBA8, icons->pageSize(), GL_RGBA, page.data());
    }
    if (batcher)
      batcher->useIcons(*icons);
    else
      batcher = std::make_unique<ui::UiBatcher>(*fonts, *glyphs, *icons);
  }

  // Takes the whole atlas once the worker has painted it.
  void takePaintedIcons() {
    using namespace std::chrono_literals;
    // A wait of zero only polls, so the frame is not held up. Taking the result leaves the future
    // invalid, so the swap happens once. The textures are made here, on the drawing thread, not by
    // the worker.
    if (painting.valid() && painting.wait_for(0s) == std::future_status::ready)
      useIcons(painting.get());
  }
};

namespace {

// What the boot screen shows before the rest of the icons are painted: the busy spinner, on a
// page of its own size.
std::unique_ptr<icons::IconAtlas> bootIcons() {
  std::vector<icons::IconSpec> boot;
  for (icons::IconSpec& icon : icons::interfaceIcons())
    if (icon.name == "loading_spinner") boot.push_back(std::move(icon));
  int side = 1;
  // Two pixels more than the longest icon side, so an icon of 64 gives a page of 66. Starting from
  // 1 keeps the size above zero if the list is empty.
  for (const icons::IconSpec& icon : boot) side = std::max({side, icon.width + 2, icon.height + 2});
  return std::make_unique<icons::IconAtlas>(boot, side);
}

}  // namespace

UiRenderer::UiRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
UiRenderer::~UiRenderer() = default;

// Returns null and fills in error when the fonts cannot be loaded or the shaders do not build.
std::unique_ptr<UiRenderer> UiRenderer::create(std::string& error, IconPainting painting) {
  auto impl = std::make_unique<Impl>();
  try {
    impl->fonts = text::FontSet::system();
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
  impl->glyphs = std::make_unique<text::GlyphAtlas>(*impl->fonts);
  if (painting == IconPainting::WhileBooting)
    impl->painting = std::async(
        std::launch::async, [] { return std::make_unique<icons::IconAtlas>(icons::allIcons()); });

  std::string log;
  impl->program =
      gl::Program::build(shaders::kUiVertex, shaders::kUiFragment, gl::currentDialect(), log);
  // Dropping the impl here waits for the icon worker if it was started, as a future from
  // std::async blocks in its destructor.
  if (!impl->program) {
    error = "interface shaders: " + log;
    return nullptr;
  }

  impl->glyphTexture = gl::makeTexture();
  texture2d(impl->glyphTexture.id(), GL_R8, impl->glyphs->size(), GL_RED,
            impl->glyphs->pixels().data());
  // The whole page has just been uploaded, so any change noted so far is discarded.
  impl->glyphs->takeChanged();
  impl->useIcons(painting == IconPainting::WhileBooting
                     ? bootIcons()
                     : std::make_unique<icons::IconAtlas>(icons::allIcons()));
  const uint8_t white[4] = {255, 255, 255, 255};
  // A single pixel is a complete mipmap chain by itself, so the default filter can sample it.
  impl->blank = gl::makeTexture();
  glBindTexture(GL_TEXTURE_2D, impl->blank.id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

  impl->vao = gl::makeVertexArray();
  impl->vbo = gl::makeBuffer();
  glBindVertexArray(impl->vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, impl->vbo.id());
  const GLsizei stride = sizeof(ui::UiVertex);
  // The vertex array records the buffer bound now. Several attributes span neighbouring fields,
  // the last one halfWidth to edge, so the order of fields in UiVertex has to match.
  gl::floatAttribute(0, 2, stride, offsetof(ui::UiVertex, x));
  gl::floatAttribute(1, 2, stride, offsetof(ui::UiVertex, u));
  gl::floatAttribute(2, 4, stride, offsetof(ui::UiVertex, r));
  gl::floatAttribute(3, 1, stride, offsetof(ui::UiVertex, shade));
  gl::floatAttribute(4, 2, stride, offsetof(ui::UiVertex, localX));
  gl::floatAttribute(5, 4, stride, offsetof(ui::UiVertex, halfWidth));
  glBindVertexArray(0);
  return std::unique_ptr<UiRenderer>(new UiRenderer(std::move(impl)));
}

void UiRenderer::draw(const eng::Engine& engine, int width, int height, double seconds,
                      const ui::PointerLook& pointer, unsigned framebuffer) {
  Impl& r = *impl_;
  r.takePaintedIcons();
  const ui::UiBatch& batch = r.batcher->build(
      engine, {static_cast<float>(width), static_cast<float>(height)}, seconds, pointer);
  // Set before the early return, so lastBatch() also reports an empty frame.
  r.last = &batch;
  // Has to follow the build, which may add the very glyphs this frame draws.
  r.uploadGlyphs();
  if (batch.vertices.empty()) return;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the atlases and colours are premultiplied

  r.program.use();
  glUniform2f(r.program.uniform("uWindow"), static_cast<float>(width), static_cast<float>(height));
  glUniform1i(r.program.uniform("uIcons"), 0);
  glUniform1i(r.program.uniform("uGlyphs"), 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, r.glyphTexture.id());

  glBindVertexArray(r.vao.id());
  glBindBuffer(GL_ARRAY_BUFFER, r.vbo.id());
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(ui::UiVertex)),
               batch.vertices.data(), GL_STREAM_DRAW);
  // Runs are drawn in list order, which is what layers the interface. A run with no page, or one
  // outside the list, gets the blank texture.
  for (const ui::UiDraw& run : batch.draws) {
    glActiveTexture(GL_TEXTURE0);
    const bool page = run.iconPage >= 0 && run.iconPage < static_cast<int>(r.iconPages.size());
    glBindTexture(GL_TEXTURE_2D, page ? r.iconPages[run.iconPage].id() : r.blank.id());
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
  // Blending is switched off again, but depth testing and culling stay disabled, so whoever draws
  // next has to enable what it needs.
  glDisable(GL_BLEND);
}

// The reference stays the same from draw to draw while its contents are rebuilt; copy it to
// compare frames.
const ui::UiBatch& UiRenderer::lastBatch() const {
  static const ui::UiBatch kEmpty;
  return impl_->last ? *impl_->last : kEmpty;
}

}  // namespace render
