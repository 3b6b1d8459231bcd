#pragma once
// The renderer's shader sources, each written once for GLSL 330 core and GLSL ES 300 (see
// gl/program.h for the header put in front).
namespace render::shaders {

// Meshes lit by the sun with shadows, the sky and ground ambient, point lights, procedural
// materials and fog; tone-mapped and gamma-encoded on the way out.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, from the sun, for the shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// The procedural skies on a full-screen triangle: with FACE set, the slowly changing part into a
// face of a cube map; without, the sky behind everything from that cube map and its sharp lights.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Camera-facing particles: soft puffs, additive glows and streaks.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
// The interface over the frame: rounded plates and rings by their distance field, icon atlas
// pages and glyph coverage, in window pixels.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace render::shaders
