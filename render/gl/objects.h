#pragma once
// Owning handles to GL objects: each deletes its object when it goes, and moves but never copies;
// and the vertex input and texture sampling every renderer sets up the same way.
#include <cstddef>
#include <utility>

#include "render/gl/gl.h"

namespace render::gl {

template <void (*Delete)(GLuint)>
class Owned {
 public:
  Owned() = default;
  explicit Owned(GLuint id) : id_(id) {}
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  Owned(Owned&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
  Owned& operator=(Owned&& o) noexcept {
    if (this != &o) {
      reset();
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  ~Owned() { reset(); }

  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void reset() {
    if (id_) Delete(id_);
    id_ = 0;
  }

 private:
  GLuint id_ = 0;
};

namespace detail {
inline void deleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void deleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void deleteTexture(GLuint id) { glDeleteTextures(1, &id); }
inline void deleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
inline void deleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
}  // namespace detail

using Buffer = Owned<detail::deleteBuffer>;
using VertexArray = Owned<detail::deleteVertexArray>;
using Texture = Owned<detail::deleteTexture>;
using Framebuffer = Owned<detail::deleteFramebuffer>;
using Renderbuffer = Owned<detail::deleteRenderbuffer>;

namespace detail {
// Asks GL for one new name through gen (glGenBuffers and its kin) and hands it to its owner.
template <class Handle, class Generate>
Handle generate(Generate gen) {
  GLuint id = 0;
  gen(1, &id);
  return Handle(id);
}
}  // namespace detail

inline Buffer makeBuffer() { return detail::generate<Buffer>(glGenBuffers); }
inline VertexArray makeVertexArray() { return detail::generate<VertexArray>(glGenVertexArrays); }
inline Texture makeTexture() { return detail::generate<Texture>(glGenTextures); }
inline Framebuffer makeFramebuffer() { return detail::generate<Framebuffer>(glGenFramebuffers); }
inline Renderbuffer makeRenderbuffer() {
  return detail::generate<Renderbuffer>(glGenRenderbuffers);
}

// A float attribute of the bound vertex array, read from the bound array buffer: count floats at
// offset bytes into each element of stride bytes, stepping once per instance with divisor 1.
inline void floatAttribute(GLuint index, GLint count, GLsizei stride, size_t offset,
                           GLuint divisor = 0) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
  if (divisor) glVertexAttribDivisor(index, divisor);
}

// The window depths [near, far] that depth 0 to 1 map to: glDepthRange on the desktop, its float
// form on ES, where the double one does not exist.
inline void depthRange(float nearDepth, float farDepth) {
  if (epoxy_is_desktop_gl())
    glDepthRange(nearDepth, farDepth);
  else
    glDepthRangef(nearDepth, farDepth);
}

// Linear filtering, clamped at the edges, for the bound 2D texture.
inline void sampleLinearClamped() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace render::gl
