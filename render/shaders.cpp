/*
 * Holds the GLSL text of the renderer's programs as constant strings, in vertex and fragment pairs
 * for lit meshes, the shadow map, the sky, particles and the interface. The lit and sky sources
 * pick their code with PATTERN, SHADOWS, NIGHT, LIGHTS, SKY and FACE, which have to be defined in
 * front of them, with the same values for both stages, since varyings such as vMark exist only in
 * some builds. Lit and sky colours are worked out in linear light and pass through filmic() last,
 * while particles and the interface write their colours without that curve.
 */
#include "render/shaders.h"

namespace render::shaders {

// Shared by the lit and sky shaders: linear light from sRGB colours and back, the filmic curve.
#define COLOUR_FUNCTIONS                                                          \
  "vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }\n"         \
  "vec3 filmic(vec3 x) {\n"                                                       \
  "  x *= uExposure;\n"                                                           \
  "  vec3 m = (x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14);\n"        \
  "  m = clamp(m, 0.0, 1.0);\n"                                                   \
  "  vec3 r = sqrt(m);\n"                                                          \
  "  return 0.08614 * sqrt(r) + 0.97390 * r - 0.06137 * m;\n"                      \
  "}\n"

// Value noise: hash() gives a lattice cell a repeatable number from 0 up to 1, and noise() blends
// the four corners around p. The weight f * f * (3 - 2f) is flat at both ends, so no crease shows
// along cell borders; f = 0.25 gives 0.156, and the middle of a cell is the plain mean of its
// corners. The weights in fbm() add up to 1 (0.55 + 0.3 + 0.15), so it too stays within 0 to 1,
// and shaders subtract about 0.5 to vary a shade both ways. Changing those weights shifts the
// cloud thresholds in the sky.
#define NOISE_FUNCTIONS                                                                   \
  "float hash(vec2 p) { p = fract(p * vec2(0.1031, 0.1030)); p += dot(p, p.yx + 33.33);\n" \
  "  return fract((p.x + p.y) * p.x); }\n"                                                \
  "float noise(vec2 p) { vec2 i = floor(p); vec2 f = fract(p); vec2 u = f * f * (3.0 - 2.0 * f);\n" \
  "  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x),\n"                          \
  "             mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x), u.y); }\n" \
  "float fbm(vec2 p) { return 0.55 * noise(p) + 0.3 * noise(p * 2.13) + 0.15 * noise(p * 4.37); }\n"

// The model matrix arrives as four column attributes, so it can change by instance. Undoing the
// stretch works as follows: a scale of 2 along x makes s2.x 4, so the normal's x is divided by 4
// and multiplied by 2, ending at half; the 1e-8 keeps a flattened axis from dividing by zero.
// aMaterial is a float, and adding 0.5 before truncating turns 2.9999 into 3; it must lie within 0
// to 39. vLook is flat, so a triangle's corners should share one material. uShadowMatrix has to
// end in the 0 to 1 range that sunShadow() tests.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMaterial;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec4 uMaterials[40];  // stands out, shine, detail, scale
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vShadow;
flat out vec4 vLook;
#if PATTERN == 12
// Where on its own unit disc a mark lies, -1 to 1 across: a mark is drawn as an instance of its
// own, where the position is still the unit shape's.
out vec2 vMark;
#endif
void main() {
#if PATTERN == 12
  vMark = aPosition.xz * 2.0;
#endif
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  mat3 m = mat3(model);
  // The model is a rotation times a scale: dividing by the squared scale undoes the stretch
  // that the scale would put on the normal.
  vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vNormal = normalize(m * (aNormal / max(s2, vec3(1e-8))));
  vWorld = world.xyz;
  vColor = vec4(pow(max(aColor.rgb, vec3(0.0)), vec3(2.2)), aColor.a);
  // Looked up once a vertex: a per-pixel lookup by a varying index costs the software renderer
  // a gather for every pixel.
  vLook = uMaterials[int(aMaterial + 0.5)];
  // Pushed out along the normal a little, so surfaces do not shadow themselves.
  vShadow = uShadowMatrix * vec4(world.xyz + vNormal * 0.06, 1.0);
  gl_Position = uViewProjection * world;
}
)";

// The pattern block sets shade, glow and cover, and may bend n or replace albedo, so it must come
// before the lighting; uv is taken from the unbent normal. The 1.4427 is 1 / ln 2, turning exp2
// into exp. A point light of range 10 seen from 5 metres has fall 0.5, squared to 0.25, and a
// range of 0 always clamps to nothing. Fog of density 0.01 at 100 metres hides 1 - exp(-1), about
// 63 percent. The rim comes after the fog so that distance does not veil it. Colour is not
// multiplied by cover, so marks need straight alpha blending.
const char* const kLitFragment =
    "in vec3 vWorld;\n"
    "in vec3 vNormal;\n"
    "in vec4 vColor;\n"
    "in vec4 vShadow;\n"
    "flat in vec4 vLook;\n"
    "out vec4 fragColor;\n"
    "uniform vec3 uSunDirection;\n"  // towards the sun
    "uniform vec3 uSunColor;\n"
    "uniform vec3 uAmbientSky;\n"
    "uniform vec3 uAmbientGround;\n"
    "uniform vec3 uCameraPosition;\n"
    "uniform vec3 uFogColor;\n"
    "uniform float uFogDensity;\n"
    "uniform float uExposure;\n"
    "uniform float uTime;\n"
    "uniform sampler2DShadow uShadowMap;\n"
    "uniform vec2 uShadowTexel;\n"
    "uniform vec4 uLightPosition[4];\n"  // xyz, range
    "uniform vec3 uLightColor[4];\n" COLOUR_FUNCTIONS NOISE_FUNCTIONS R"(
#if PATTERN == 12
in vec2 vMark;
#endif
float sunShadow() {
#if !SHADOWS
  return 1.0;
#else
  vec3 p = vShadow.xyz / vShadow.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Four filtered taps on a turned square, each comparing a 2×2 texel block: the edge comes out
  // soft across about four texels whichever way it runs, so a low sun's long shadows, whose
  // texels stretch along the ground, keep a smooth edge instead of steps.
  vec2 a = vec2(1.25, 0.5) * uShadowTexel;
  vec2 b = vec2(-0.5, 1.25) * uShadowTexel;
  return 0.25 * (texture(uShadowMap, vec3(p.xy + a, p.z)) + texture(uShadowMap, vec3(p.xy - a, p.z)) +
                 texture(uShadowMap, vec3(p.xy + b, p.z)) + texture(uShadowMap, vec3(p.xy - b, p.z)));
#endif
}

// The surface's own plane in world metres: across and up on walls, x and z on floors.
vec2 surfaceCoords(vec3 n) {
  vec3 a = abs(n);
  if (a.y >= a.x && a.y >= a.z) return vWorld.xz;
  if (a.x >= a.z) return vec2(vWorld.z, vWorld.y);
  return vec2(vWorld.x, vWorld.y);
}

void main() {
  vec3 n = normalize(vNormal);
  vec4 look = vLook;
  float shine = look.y;
  float detail = look.z;
  vec2 uv = surfaceCoords(n) / look.w;
  bool wall = abs(n.y) < 0.5;
  vec3 albedo = vColor.rgb;
  vec3 glow = vec3(0.0);
  float shade = 1.0;
  float cover = 1.0;  // how much of what lies under it a mark hides

#if PATTERN == 0
  shade = 1.0 + detail * (noise(uv * 4.0) - 0.5);
#elif PATTERN == 1
  shade = 1.0 + detail * ((fbm(uv) - 0.5) * 1.6 + (noise(uv * 9.0) - 0.5) * 0.6);
#elif PATTERN == 2
  // Bricks 25 × 6.5 cm with 1 cm of mortar, every other course shifted by half a brick.
  vec2 b = uv / vec2(0.25, 0.075);
  float course = floor(b.y);
  b.x += mod(course, 2.0) * 0.5;
  vec2 cell = fract(b);
  float mortar = step(cell.x, 0.04) + step(cell.y, 0.13);
  shade = mortar > 0.0 ? 1.35 : 0.85 + detail * (hash(floor(b)) - 0.5) * 0.8 + 0.1 * noise(uv * 20.0);
#if NIGHT
  if (wall) {
    // Windows 1.2 by 1.5 m on a 3.5 by 3 m grid; most of them lit at night.
    vec2 w = vWorld.xy + vWorld.zy;
    vec2 grid = vec2(w.x / 3.5, (vWorld.y - 1.2) / 3.0);
    vec2 f = fract(grid);
    if (vWorld.y > 1.2 && f.x > 0.33 && f.x < 0.67 && f.y < 0.5) {
      float lit = step(0.35, hash(floor(grid) + vec2(floor(vWorld.x * 0.1), 7.0)));
      albedo = vec3(0.02, 0.025, 0.03);
      shine = 0.9;
      glow = lit * vec3(1.0, 0.55, 0.22) * (0.45 + 0.3 * hash(floor(grid) * 1.7)) * (0.7 + 0.6 * f.y);
    }
  }
#endif
#elif PATTERN == 3
  // Boards 18 cm wide with a dark seam, grain running along them.
  vec2 b = wall ? uv.yx : uv;
  float board = floor(b.x / 0.18);
  float seam = step(fract(b.x / 0.18), 0.05);
  float grain = noise(vec2(b.x * 30.0, b.y * 1.5 + board * 7.0));
  shade = (1.0 - seam * 0.5) * (0.85 + detail * (grain - 0.5) + 0.15 * (hash(vec2(board, 3.0)) - 0.5));
#elif PATTERN == 4
  // Ribbed sheet: flat ribs and troughs joined by sloping flanks, running up a wall and along x
  // on a roof. The flanks turn the normal, so the sun picks out one side of each rib, and lie
  // in a little shadow of their own, so the ribs still read under an overcast sky. Far off, where
  // a rib shrinks under a couple of pixels, they fade to the sheet's mean rather than shimmer.
  float phase = uv.x * 6.2831;
  float s = sin(phase);
  float flank = 1.0 - smoothstep(0.35, 0.75, abs(s));
  float sharp = 1.0 - smoothstep(0.25, 0.5, fwidth(uv.x));
  vec3 across = wall ? normalize(cross(n, vec3(0.0, 1.0, 0.0))) : vec3(1.0, 0.0, 0.0);
  n = normalize(n + across * sign(cos(phase)) * flank * 0.7 * sharp);
  shade = 1.0 - 0.14 * sharp * (flank - 0.4) + 0.06 * sharp * clamp(s * 2.0, -1.0, 1.0) +
          detail * (fbm(uv * 0.25) - 0.5) * 1.5;
#elif PATTERN == 5
  shade = 1.0 + detail * ((fbm(uv * 0.5) - 0.5) * 1.4 + (hash(floor(uv * 40.0)) - 0.5) * 0.5);
#elif PATTERN == 6
  vec2 w = vWorld.xz;
  float t = uTime;
  n = normalize(n + vec3(sin(w.x * 1.7 + t) * 0.05 + sin(w.y * 2.3 - t * 1.3) * 0.04, 0.0,
                         cos(w.y * 1.9 + t * 0.7) * 0.05));
  shade = 0.9 + detail * (noise(w * 0.3) - 0.5);
#elif PATTERN == 7
  glow = albedo * 4.0;
  albedo = vec3(0.0);
#elif PATTERN == 8
  shade = 1.0 + detail * (noise(vec2(uv.x * 60.0, uv.y * 2.0)) - 0.5);
#elif PATTERN == 9
  vec2 b = uv;
  b.x += mod(floor(b.y), 2.0) * 0.5;
  vec2 f = fract(b) - 0.5;
  float edge = smoothstep(0.3, 0.5, max(abs(f.x), abs(f.y)));
  shade = (1.0 - edge * 0.55) * (0.85 + detail * (hash(floor(b)) - 0.5));
#elif PATTERN == 10
  float weave = sin(uv.x * 62.83) * sin(uv.y * 62.83);
  shade = 1.0 + detail * (weave * 0.3 + (fbm(uv * 0.4) - 0.5));
#elif PATTERN == 11
  shade = 0.7 + detail * (fbm(uv * 2.0) - 0.3);
#elif PATTERN == 12
  // Soot: thickest at the heart, thinning out raggedly towards the rim and gone at it, so the
  // ground shows through where the blast only singed it.
  float r = length(vMark);
  float ragged = r + (fbm(uv * 2.0) - 0.5) * 0.3;
  cover = 0.95 * (1.0 - smoothstep(0.25, 1.0, ragged)) * (1.0 - smoothstep(0.8, 1.0, r));
  shade = 1.0 + detail * (noise(uv * 6.0) - 0.5);
#endif
  albedo *= max(shade, 0.0);

  vec3 toEye = uCameraPosition - vWorld;
  float distanceToEye = length(toEye);
  vec3 v = toEye / max(distanceToEye, 1e-4);
  float sunLit = max(dot(n, uSunDirection), 0.0) * sunShadow();
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 light = ambient + uSunColor * sunLit;
  // The highlight's power curve as exp(n (x - 1)), which follows pow(x, n) closely where a
  // highlight shows, for one exponential where the software renderer would pay a log and an exp.
  float power = mix(8.0, 96.0, shine);
  float facing = max(dot(n, normalize(uSunDirection + v)), 0.0);
  vec3 specular = uSunColor * sunLit * shine * exp2(power * 1.4427 * (facing - 1.0));
  // A fixed count with no branch inside, so the loop unrolls: the software renderer would run
  // every slot and both sides of a branch for every pixel. Unused slots have no reach. The
  // lights are brief flashes and lamps: they light what they reach, without a highlight.
  for (int i = 0; i < LIGHTS; ++i) {
    vec3 d = uLightPosition[i].xyz - vWorld;
    float reach = uLightPosition[i].w;
    float d2 = max(dot(d, d), 1e-8);
    float fall = max(1.0 - sqrt(d2 / max(reach * reach, 1e-8)), 0.0);
    light += uLightColor[i] * (max(dot(n, d), 0.0) * inversesqrt(d2) * fall * fall);
  }
  vec3 colour = albedo * light + specular + glow;
  float fogDepth = uFogDensity * distanceToEye;
  float fogAmount = 1.0 - exp(-fogDepth * fogDepth);
  // A soldier keeps his shape where the level fades. Against a pale fog or a day's sky he stays
  // a silhouette darker than what lies behind him (the fog veils him less, and towards a darker
  // shade of itself) with his outline, where his surfaces turn from the eye, darker still;
  // against the night his outline is lit warm.
  float standsOut = look.x;
  vec3 behind = uFogDensity > 0.0 ? uFogColor : uAmbientSky;
  float pale = step(0.05, dot(behind, vec3(0.2126, 0.7152, 0.0722)));
  float rim = standsOut * (1.0 - max(dot(n, v), 0.0));
  rim *= rim;
  vec3 veil = uFogColor * (1.0 - 0.6 * standsOut * pale);
  colour = mix(colour, veil, fogAmount * (1.0 - 0.5 * standsOut));
  colour *= 1.0 - 0.6 * rim * pale;
  colour += vec3(0.30, 0.16, 0.07) * (rim + 0.1 * standsOut) * (1.0 - pale);
  fragColor = vec4(filmic(colour), cover);
}
)";

// Draws the same instances as the lit program, with the position and model columns at the same
// attribute locations, so one vertex layout can feed both. Here uViewProjection has to be the
// sun's view, and the lit program's uShadowMatrix the same transform followed by a remap from
// -1..1 to 0..1: a clip x of -0.5 is looked up at 0.25. If the two drift apart, shadows slide off
// the things that cast them. Positions are not pushed along the normal here; the push belongs to
// the lookup alone, and that gap is what stops surfaces shadowing themselves.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
  gl_Position = uViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

// What counts is the depth, which the rasteriser writes from gl_Position without help from this
// shader; the lit program reads it through a sampler2DShadow that compares it with the surface's
// own depth. The constant colour only gives the stage an output. Nothing is discarded and no alpha
// is looked at, so a triangle casts its whole shape whatever its colour or pattern. Cutting holes
// in a shadow would take more varyings from the vertex stage as well as a discard here.
const char* const kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// In a FACE build the corners come from gl_VertexID alone: 0, 1 and 2 give (-1, -1), (3, -1) and
// (-1, 3), one triangle reaching past the square, so it takes a draw of three vertices and no
// buffer. Setting z equal to w puts the sky at depth 1, and the depth test must let an equal value
// pass or the sky vanishes against a cleared buffer. vRay is left unnormalised, as normalising at
// the corners would bend the directions in between. The cube faces must be drawn before the screen
// pass reads them, with the same uSkyRange in both.
const char* const kSkyVertex = R"(
layout(location = 0) in vec2 aScreen;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec2 vScreen;
out vec3 vRay;
void main() {
#if FACE
  // One triangle that covers the face.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
#else
  // The parts of the screen the level's boxes do not wholly cover, at the far plane: drawn after
  // the world, where nothing stands in front of the sky.
  vec2 p = aScreen;
#endif
  vScreen = p;
  // The far plane is flat in world space, so the ray to it can be interpolated across the screen.
  vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vRay = far.xyz / far.w - uCameraPosition;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The sky comes in two parts. Its broad light (the gradient, the glow about the sun, clouds, the
// ground below the horizon and the fog) changes slowly, so it is drawn into the faces of a cube
// map now and then (FACE) and looked up per pixel; the sharp lights (the sun's disc, the moon,
// the stars) are drawn per pixel over it, dimmed by what the cube map keeps in alpha: how much
// of them the clouds and the fog let through.
const char* const kSkyFragment =
    "in vec2 vScreen;\n"
    "in vec3 vRay;\n"
    "out vec4 fragColor;\n"
    "uniform vec3 uSunDirection;\n"
    "uniform vec3 uSunColor;\n"
    "uniform vec3 uAmbientSky;\n"
    "uniform vec3 uFogColor;\n"
    "uniform float uFogDensity;\n"
    "uniform float uExposure;\n"
    "uniform float uTime;\n"
    "uniform float uSkyRange;\n"  // the cube map holds the broad light divided by this
    "uniform mat3 uFace;\n"        // a face's screen corners to world directions
    "uniform samplerCube uSkyCube;\n"
    COLOUR_FUNCTIONS NOISE_FUNCTIONS R"(
// The broad light towards dir, and in alpha how much of the sharp lights shows through.
vec4 broadLight(vec3 dir) {
  float up = dir.y;
  float sunAngle = max(dot(dir, uSunDirection), 0.0);
  vec3 sky;
  float through = 1.0;
  // Clouds on a dome: further off towards the horizon, so they thin out there.
  vec2 cloudAt = dir.xz / (max(up, 0.0) + 0.12);
#if SKY == 1
  // Overcast: a low grey lid of cloud, lighter where the hidden sun stands.
  float c = fbm(cloudAt * 0.9 + vec2(uTime * 0.01, 0.0));
  sky = mix(vec3(0.30, 0.32, 0.35), vec3(0.50, 0.52, 0.55), c) * (0.85 + 0.3 * max(up, 0.0));
  sky += uSunColor * pow(sunAngle, 8.0) * 0.15;
#elif SKY == 2
  // Bright haze: a pale sky whitening to the horizon, the sun a wide glare, thin streaks.
  vec3 zenith = vec3(0.38, 0.52, 0.75);
  vec3 horizon = vec3(0.85, 0.86, 0.85);
  sky = mix(horizon, zenith, pow(max(up, 0.0), 0.6));
  float streak = fbm(vec2(cloudAt.x * 0.3, cloudAt.y * 1.5));
  sky = mix(sky, vec3(0.95), smoothstep(0.55, 0.85, streak) * 0.5 * step(0.0, up));
  sky += uSunColor * pow(sunAngle, 12.0) * 0.5;
#elif SKY == 3
  // Night: deep blue to black, the moon's halo, thin cloud drifting over it.
  sky = mix(vec3(0.025, 0.035, 0.08), vec3(0.004, 0.006, 0.02), pow(max(up, 0.0), 0.5));
  sky += uSunColor * pow(sunAngle, 40.0) * 0.08;
  float c = fbm(cloudAt * 0.6 + vec2(uTime * 0.005, 0.0));
  float cover = smoothstep(0.55, 0.9, c) * 0.7 * step(0.0, up);
  sky = mix(sky, vec3(0.04, 0.05, 0.09), cover);
  through = 1.0 - cover;
#else
  // Clear day: blue overhead, paler at the horizon, tinted by the sun's colour; the sun's glow
  // and fair-weather clouds.
  vec3 zenith = vec3(0.10, 0.28, 0.65);
  vec3 horizon = mix(vec3(0.62, 0.72, 0.85), uSunColor * 0.8, 0.35);
  sky = mix(horizon, zenith, pow(max(up, 0.0), 0.5));
  sky += uSunColor * pow(sunAngle, 24.0) * 0.4;
  float c = fbm(cloudAt * 0.5 + vec2(uTime * 0.01, 0.0));
  float cover = smoothstep(0.5, 0.75, c) * step(0.0, up) * 0.85;
  sky = mix(sky, mix(vec3(0.75), vec3(1.0), c) * (0.6 + 0.5 * uSunColor), cover);
  through = 1.0 - cover;
#endif
  // Below the horizon the sky is the distant ground's dim colour.
  float ground = up < 0.0 ? smoothstep(0.0, -0.1, up) : 0.0;
  sky = mix(sky, uAmbientSky * 0.4, ground);
  // The fog swallows the horizon; thick fog swallows most of the sky.
  float horizonFog = 1.0 - smoothstep(-0.02, 0.35, up);
  float overall = 1.0 - exp(-pow(uFogDensity * 45.0, 2.0));
  float fog = clamp(max(horizonFog * min(1.0, uFogDensity * 150.0), overall), 0.0, 1.0);
  sky = mix(sky, uFogColor, fog);
  return vec4(sky, through * (1.0 - ground) * (1.0 - fog));
}

// The lights too small for the cube map to hold: the sun's disc, the moon, the stars.
vec3 sharpLights(vec3 dir) {
  float sunAngle = max(dot(dir, uSunDirection), 0.0);
#if SKY == 1
  return vec3(0.0);
#elif SKY == 2
  return uSunColor * pow(sunAngle, 600.0) * 12.0;
#elif SKY == 3
  // Stars: a sparse scatter of points about a pixel across at any window size, most faint and a
  // few bright, fading out well above the haze on the horizon.
  vec2 at = dir.xz / (max(dir.y, 0.0) + 0.35) * 90.0;
  vec2 cell = floor(at);
  vec2 spot = cell + 0.25 + 0.5 * vec2(hash(cell + 7.3), hash(cell + 1.7));
  float reach = max(fwidth(at.x), fwidth(at.y)) * 1.2;
  float point = 1.0 - smoothstep(0.0, reach, length(at - spot));
  float magnitude = 0.06 + 1.2 * pow(hash(cell + 3.1), 5.0);
  float star = step(0.99, hash(cell)) * point * magnitude * smoothstep(0.15, 0.45, dir.y);
  return vec3(0.9, 0.94, 1.0) * star + uSunColor * smoothstep(0.9993, 0.9996, sunAngle) * 3.0;
#else
  return uSunColor * smoothstep(0.9990, 0.9995, sunAngle) * 30.0;
#endif
}

void main() {
#if FACE
  vec4 broad = broadLight(normalize(uFace * vec3(vScreen, 1.0)));
  fragColor = vec4(broad.rgb / uSkyRange, broad.a);
#else
  vec3 dir = normalize(vRay);
  vec4 broad = texture(uSkyCube, dir);
  vec3 sky = broad.rgb * uSkyRange + sharpLights(dir) * broad.a;
  fragColor = vec4(filmic(sky), 1.0);
#endif
}
)";

// Positions are already in world space, with no model matrix, so the quads have to be turned to
// the camera and sized before they reach the vertex buffer. aCorner tells the fragment stage where
// in the quad a pixel lies, with the disc's rim at length 1, so corners at -1 and 1 make the disc
// just touch the quad's sides. uViewProjection must match the one used for the meshes, or the
// depth test would hide particles wrongly. aColor is handed on as it is: exposure, fog and the
// filmic curve do not touch it.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The fade multiplies alpha along with the colour, which keeps the result premultiplied; it is
// meant for blending with factors one and one minus source alpha. Over a background of 0.6, a
// colour of 0.2 with alpha 0.5 gives 0.2 + 0.3 = 0.5, while the same colour with alpha 0 gives
// 0.8. The disc is full out to 0.35 of its radius, half strength at 0.675 and gone at 1, so the
// quad's corners, at length 1.41, never show. Fading only the colour would leave a dark square
// where alpha is above 0.
const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  // Colour arrives premultiplied; additive particles carry no alpha, so they only add.
  float fade = 1.0 - smoothstep(0.35, 1.0, length(vCorner));
  fragColor = vColor * fade;
}
)";

// Positions are window pixels with y downwards: in a window 800 wide, x = 200 becomes -0.5, and y
// = 0 lands on the top edge at 1. aShade picks the fragment branch, 0 for a plate, 1 for a ring, 2
// for an icon and 3 for a glyph, so mixed pieces can share one draw and keep their order. aBox
// holds half width, half height, corner radius and ring thickness, with aLocal measured from the
// centre, both in pixels because edges soften over one unit. Both aShade and aBox are
// interpolated, so a quad's corners must agree on them.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aShade;
layout(location = 4) in vec2 aLocal;
layout(location = 5) in vec4 aBox;
uniform vec2 uWindow;
out vec2 vUv;
out vec4 vColour;
out float vShade;
out vec2 vLocal;
out vec4 vBox;
void main() {
  vUv = aUv;
  vColour = aColour;
  vShade = aShade;
  vLocal = aLocal;
  vBox = aBox;
  gl_Position = vec4(aPosition.x / uWindow.x * 2.0 - 1.0, 1.0 - aPosition.y / uWindow.y * 2.0,
                     0.0, 1.0);
}
)";

// Plates and rings are rounded rectangles measured by their distance field, so their corners
// and edges stay smooth at every size without multisampling.
const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColour;
in float vShade;
in vec2 vLocal;
in vec4 vBox;
uniform sampler2D uIcons;
uniform sampler2D uGlyphs;
out vec4 fragColour;
float roundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + vec2(radius);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main() {
  if (vShade < 0.5) {
    float d = roundedBox(vLocal, vBox.xy, vBox.z);
    fragColour = vColour * clamp(0.5 - d, 0.0, 1.0);
  } else if (vShade < 1.5) {
    float d = roundedBox(vLocal, vBox.xy, vBox.z);
    float cover = clamp(0.5 - d, 0.0, 1.0) - clamp(0.5 - (d + vBox.w), 0.0, 1.0);
    fragColour = vColour * cover;
  } else if (vShade < 2.5) {
    fragColour = texture(uIcons, vUv) * vColour;
  } else {
    fragColour = vColour * texture(uGlyphs, vUv).r;
  }
}
)";

}  // namespace render::shaders
