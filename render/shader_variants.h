#pragma once
// Every program the renderer can build, each a shader source with its variant's defines in
// front. The software renderer runs every branch of a shader for every pixel, so each material
// pattern, each sky and each light setting is its own compiled program.
#include <cstddef>
#include <string>
#include <vector>

#include "render/gl/program.h"

namespace render {

constexpr size_t kPatternCount = 13;
constexpr size_t kSkyKinds = 4;  // 0 a clear day, 1 overcast, 2 bright haze, 3 a clear night

struct ShaderVariant {
  std::string name;  // says which variant it is, for a build error
  std::string vertex, fragment;
};

// A lit mesh program: the material pattern, the sun's shadows, night, and whether it has slots
// for the draw list's point lights.
ShaderVariant litVariant(int pattern, bool shadows, bool night, bool lights);
// The sky of a kind behind the world, or (face) its broad light into a face of the cube map.
ShaderVariant skyVariant(int kind, bool face);

// All of them, the shadow, particle and interface programs included.
std::vector<ShaderVariant> everyShaderVariant();

// Compiles and links every variant in the dialect on the current context; one line for each
// that fails.
std::vector<std::string> shaderErrors(gl::Dialect dialect);

// Whether the current context can compile the dialect: a desktop context compiles the phones'
// dialect only when it offers ES 3 compatibility.
bool contextCompiles(gl::Dialect dialect);

}  // namespace render
