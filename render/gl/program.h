#pragma once
// Shader programs. Each shader is written once and compiled as GLSL 330 core on the desktop or
// as GLSL ES 300 on phones: the header in front of it picks the dialect, and ES sources see
// GLES defined.
#include <string>
#include <string_view>
#include <unordered_map>

#include "render/gl/gl.h"

namespace render::gl {

enum class Dialect { Desktop, Es };

// The source with the dialect's version line, precision and define in front.
std::string withHeader(std::string_view source, Dialect dialect);

class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  Program(Program&& other) noexcept;
  Program& operator=(Program&& other) noexcept;
  ~Program();

  // Compiles and links; on failure the program is empty and log says why.
  static Program build(std::string_view vertexSource, std::string_view fragmentSource,
                       Dialect dialect, std::string& log);

  explicit operator bool() const { return id_ != 0; }
  GLuint id() const { return id_; }
  void use() const { glUseProgram(id_); }
  // Location of a uniform, -1 when the shader has none of that name (the compiler may drop
  // unused ones).
  GLint uniform(const char* name);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

// The dialect of the current context: ES on an ES context, desktop otherwise.
Dialect currentDialect();

}  // namespace render::gl
