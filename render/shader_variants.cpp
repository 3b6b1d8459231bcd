/*
 * Glues a block of #define lines onto shared shader text, so that one source yields many
 * separately compiled programs. Two builders do this for the lit and sky sources, the full list
 * loops over those builders, and the error check tries to build that whole list on the current
 * context.
 */
#include "render/shader_variants.h"

#include <initializer_list>
#include <utility>

#include "render/draw_list.h"
#include "render/shaders.h"

namespace render {

namespace {

// Flags arrive as ints, so shadows = true gives the line "#define SHADOWS 1", which the shaders
// can test with #if.
std::string defines(std::initializer_list<std::pair<const char*, int>> values) {
  std::string text;
  for (const auto& [name, value] : values)
    text += "#define " + std::string(name) + " " + std::to_string(value) + "\n";
  return text;
}

}  // namespace

ShaderVariant litVariant(int pattern, bool shadows, bool night, bool lights) {
  // A count, not a flag: the fragment shader loops up to LIGHTS, so it must not exceed 4, the size
  // of its light arrays.
  const int slots = lights ? int(DrawList::kMaxLights) : 0;
  const std::string head =
      defines({{"PATTERN", pattern}, {"SHADOWS", shadows}, {"NIGHT", night}, {"LIGHTS", slots}});
  return {"lit, pattern " + std::to_string(pattern) + (shadows ? ", shadows" : "") +
              (night ? ", night" : "") + (lights ? ", lights" : ""),
          head + shaders::kLitVertex, head + shaders::kLitFragment};
}

ShaderVariant skyVariant(int kind, bool face) {
  const std::string head = defines({{"SKY", kind}, {"FACE", face}});
  return {"sky " + std::to_string(kind) + (face ? ", cube face" : ""), head + shaders::kSkyVertex,
          head + shaders::kSkyFragment};
}

std::vector<ShaderVariant> everyShaderVariant() {
  std::vector<ShaderVariant> all{
      {"shadow", shaders::kShadowVertex, shaders::kShadowFragment},
      {"particles", shaders::kParticleVertex, shaders::kParticleFragment},
      {"interface", shaders::kUiVertex, shaders::kUiFragment},
  };
  // 13 patterns times 8 settings make 104 lit programs; 8 skies and the 3 above bring the list to
  // 115.
  for (int pattern = 0; pattern < int(kPatternCount); ++pattern)
    for (int shadows = 0; shadows < 2; ++shadows)
      for (int night = 0; night < 2; ++night)
        for (bool lights : {false, true}) all.push_back(litVariant(pattern, shadows, night, lights));
  for (int kind = 0; kind < int(kSkyKinds); ++kind)
    for (bool face : {false, true}) all.push_back(skyVariant(kind, face));
  return all;
}

std::vector<std::string> shaderErrors(gl::Dialect dialect) {
  std::vector<std::string> errors;
  for (const ShaderVariant& v : everyShaderVariant()) {
    std::string log;
    if (!gl::Program::build(v.vertex, v.fragment, dialect, log)) errors.push_back(v.name + ": " + log);
  }
  return errors;
}

bool contextCompiles(gl::Dialect dialect) {
  if (dialect == gl::currentDialect()) return true;
  return dialect == gl::Dialect::Es && epoxy_has_gl_extension("GL_ARB_ES3_compatibility");
}

}  // namespace render
