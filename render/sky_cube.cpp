#include "render/sky_cube.h"

#include <array>

namespace render {

namespace {

// Each face's screen x, y and its centre as world directions (the columns of its matrix), laid
// out as GL reads cube maps: +X, -X, +Y, -Y, +Z, -Z.
constexpr std::array<std::array<float, 9>, 6> kFaces = {{
    {0, 0, -1, 0, -1, 0, 1, 0, 0},
    {0, 0, 1, 0, -1, 0, -1, 0, 0},
    {1, 0, 0, 0, 0, 1, 0, 1, 0},
    {1, 0, 0, 0, 0, -1, 0, -1, 0},
    {1, 0, 0, 0, -1, 0, 0, 0, 1},
    {-1, 0, 0, 0, -1, 0, 0, 0, -1},
}};

// Allocates every face in format and attaches the first to framebuffer; false when the context
// cannot draw into it.
bool allocate(GLuint texture, GLuint framebuffer, GLenum format, GLenum type) {
  glBindTexture(GL_TEXTURE_CUBE_MAP, texture);
  for (GLenum f = 0; f < 6; ++f)
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, GLint(format), SkyCube::kFaceSize,
                 SkyCube::kFaceSize, 0, GL_RGBA, type, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X,
                         texture, 0);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

void SkyCube::create() {
  texture_ = gl::makeTexture();
  framebuffer_ = gl::makeFramebuffer();
  range_ = 1;
  if (!allocate(texture_.id(), framebuffer_.id(), GL_RGBA16F, GL_HALF_FLOAT)) {
    // The sun's glow and bright clouds go above 1, so the 10-bit fallback holds a quarter.
    allocate(texture_.id(), framebuffer_.id(), GL_RGB10_A2, GL_UNSIGNED_INT_2_10_10_10_REV);
    range_ = 4;
  }
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
    glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
  // Filtered across the edges of the faces, so no seam shows where two meet (always so on ES).
  if (epoxy_is_desktop_gl()) glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
}

bool SkyCube::prepare(const SkyLook& look) {
  if (texture_ && look == look_) return false;
  if (!texture_) create();
  look_ = look;
  frames_ = 0;
  return true;
}

bool SkyCube::faceDue() {
  return ++frames_ % kFramesPerFace == 0;
}

void SkyCube::draw(bool whole, const std::function<void(const float*)>& face) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(0, 0, kFaceSize, kFaceSize);
  for (int i = 0; i < (whole ? 6 : 1); ++i) {
    const int f = whole ? i : nextFace_;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                           GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f), texture_.id(), 0);
    face(kFaces[size_t(f)].data());
  }
  if (!whole) nextFace_ = (nextFace_ + 1) % 6;
}

}  // namespace render
