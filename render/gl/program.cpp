/*
 * Turns a pair of shader sources into a linked GL program and owns it. build() puts the dialect's
 * header before each source, compiles both and links them, collecting error text in the caller's
 * log. uniform() then looks locations up by name and remembers them. A context must be current for
 * all of this, including the destructor of a program that isn't empty.
 */
#include "render/gl/program.h"

#include <utility>
#include <vector>

namespace render::gl {

namespace {

// Returns 0 on failure, with the shader already deleted and its message appended to log.
GLuint compile(GLenum kind, const std::string& source, std::string& log) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The extra byte leaves a terminator in place even when the driver reports a log length of 0.
  std::vector<char> text2(static_cast<size_t>(length) + 1);
  glGetShaderInfoLog(shader, length, nullptr, text2.data());
  log += (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ");
  log += text2.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

// The version line must come before any other code, so sources must not carry one of their own. ES
// has no default precision for floats in fragment shaders or for shadow samplers, hence the added
// lines.
std::string withHeader(std::string_view source, Dialect dialect) {
  std::string header = dialect == Dialect::Es
                           ? "#version 300 es\n#define GLES 1\nprecision highp float;\n"
                             "precision highp sampler2DShadow;\n"
                             "precision highp samplerCube;\n"
                           : "#version 330 core\n";
  return header + std::string(source);
}

Dialect currentDialect() {
  return epoxy_is_desktop_gl() ? Dialect::Desktop : Dialect::Es;
}

Program::Program(Program&& other) noexcept
    : id_(std::exchange(other.id_, 0)), uniforms_(std::move(other.uniforms_)) {}

// Deletes the program held so far, then takes the other's id along with its cached locations,
// which mean nothing for a different program. The source is left with id 0, so its destructor
// deletes nothing.
Program& Program::operator=(Program&& other) noexcept {
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
    uniforms_ = std::move(other.uniforms_);
  }
  return *this;
}

Program::~Program() {
  if (id_) glDeleteProgram(id_);
}

Program Program::build(std::string_view vertexSource, std::string_view fragmentSource,
                       Dialect dialect, std::string& log) {
  Program program;
  GLuint vs = compile(GL_VERTEX_SHADER, withHeader(vertexSource, dialect), log);
  // The fragment shader is compiled even if the vertex shader failed, so one run logs the errors
  // of both.
  GLuint fs = compile(GL_FRAGMENT_SHADER, withHeader(fragmentSource, dialect), log);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return program;
  }
  GLuint id = glCreateProgram();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  glLinkProgram(id);
  // While attached, the shaders are only marked for deletion; they go when the program does, so no
  // later cleanup is needed on either path.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<size_t>(length) + 1);
    glGetProgramInfoLog(id, length, nullptr, text.data());
    log += "link: ";
    log += text.data();
    glDeleteProgram(id);
    return program;
  }
  program.id_ = id;
  return program;
}

GLint Program::uniform(const char* name) {
  auto found = uniforms_.find(name);
  if (found != uniforms_.end()) return found->second;
  // A missing name is cached as -1 too, so GL is asked once per name. The cache stays valid
  // because a program is never linked again after build().
  GLint location = glGetUniformLocation(id_, name);
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace render::gl
