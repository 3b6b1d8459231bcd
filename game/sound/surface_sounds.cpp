// Bullets striking and boots landing, by surface family. Each family has a colour (a noise band)
// and a body (a ring or a thud); footsteps are softer and lower versions of the same idea.
#include "game/sound/recipes.h"

namespace sound::recipes {

namespace {

struct SurfaceVoice {
  Surface surface;
  float noiseHz;  // band of the strike's noise
  float noiseQ;
  float noiseDecay;
  float ringHz;  // resonance of the struck body; 0 for none
  float ringDecay;
  float thudHz;  // low body; 0 for none
};

constexpr SurfaceVoice kImpacts[] = {
    {Surface::Hard, 2600, 1.0f, 0.020f, 0, 0, 160},
    {Surface::Metal, 3200, 1.5f, 0.012f, 2300, 0.12f, 0},
    {Surface::Wood, 800, 1.2f, 0.030f, 320, 0.035f, 140},
    {Surface::Dirt, 600, 0.8f, 0.045f, 0, 0, 110},
    {Surface::Snow, 2400, 0.7f, 0.035f, 0, 0, 0},
    {Surface::Water, 1400, 1.0f, 0.090f, 0, 0, 0},
    {Surface::Glass, 5000, 2.0f, 0.030f, 4100, 0.14f, 0},
    {Surface::Soft, 1100, 0.7f, 0.050f, 0, 0, 0},
    {Surface::Flesh, 260, 0.7f, 0.060f, 0, 0, 80},
};

const SurfaceVoice& voiceOf(Surface s) {
  for (const SurfaceVoice& v : kImpacts)
    if (v.surface == s) return v;
  return kImpacts[0];
}

// The struck body: a ring (with an inharmonic partial) and a low thud. A boot damps the ring
// that a bullet lets sound, so footsteps pass a lower `scale` and a shorter `damping`.
void body(Recipe& r, const SurfaceVoice& v, float start, float scale, float damping, float gain) {
  if (v.ringHz > 0) {
    float decay = v.ringDecay * damping;
    r.layers.push_back(
        tone(Wave::Sine, start, decay * 5, {v.ringHz * scale}, strike(decay), 0.5f * gain));
    r.layers.push_back(tone(Wave::Sine, start, decay * 4, {v.ringHz * scale * 1.51f},
                            strike(decay * 0.7f), 0.25f * gain));
  }
  if (v.thudHz > 0)
    r.layers.push_back(tone(Wave::Sine, start, 0.1f, {v.thudHz * scale, v.thudHz * scale * 0.6f},
                            strike(0.025f), 0.7f * gain));
}

}  // namespace

Recipe impact(Surface surface, int take) {
  const SurfaceVoice& v = voiceOf(surface);
  const float shade = take % 2 == 0 ? 1.0f : 1.05f;  // a second take a shade higher and tighter
  Recipe r{{}, 0.8f, 1.0f, 200 + 16 * uint32_t(take) + uint32_t(surface)};
  r.layers.push_back(noise(0, v.noiseDecay * 6,
                           bandPass({v.noiseHz * shade, v.noiseHz * shade * 0.7f}, v.noiseQ),
                           strike(v.noiseDecay / shade), 1.0f));
  body(r, v, 0, shade, 1 / shade, 1);
  if (surface == Surface::Water)  // the splash rises as the drop falls back
    r.layers.push_back(tone(Wave::Sine, 0.03f, 0.12f, {500, 1300}, strike(0.04f), 0.35f));
  if (surface == Surface::Dirt)  // grit thrown up and pattering down
    for (int i = 0; i < 4; ++i)
      r.layers.push_back(noise(0.01f + 0.03f * float(i) * shade, 0.02f,
                               bandPass({3200.0f - 300 * float(i)}, 1.2f), strike(0.004f), 0.35f));
  if (surface == Surface::Flesh)  // wet: a squelch that closes as it falls
    r.layers.push_back(
        noise(0.005f, 0.12f, bandPass({1100 * shade, 380}, 3.0f), strike(0.03f), 0.6f));
  return r;
}

// A heel and then a toe; snow crunches in grains, water splashes.
Recipe footstep(Surface ground, int take) {
  const SurfaceVoice& v = voiceOf(ground);
  float shade = take == 0 ? 1.0f : 0.9f;  // the two feet differ a little
  Recipe r{{}, 0.5f, 0.5f, 300 + 10 * uint32_t(ground) + uint32_t(take)};
  float band = v.noiseHz * 0.55f * shade;
  for (float start : {0.0f, 0.045f}) {
    float gain = start == 0 ? 1.0f : 0.6f;
    r.layers.push_back(noise(start, 0.12f, bandPass({band, band * 0.7f}, 0.8f),
                             strike(v.noiseDecay * 1.3f), gain));
    body(r, v, start, 0.5f * shade, 0.4f, 0.5f * gain);
  }
  if (ground == Surface::Wood)  // a hollow board knocking under the heel
    r.layers.push_back(
        tone(Wave::Triangle, 0, 0.08f, {520 * shade, 440 * shade}, strike(0.018f), 0.5f));
  if (ground == Surface::Dirt)  // loose grit under the sole
    r.layers.push_back(noise(0.01f, 0.08f, bandPass({2200 * shade}, 0.9f), strike(0.02f), 0.3f));
  if (ground == Surface::Snow)  // packed grains crunching, bright and dense
    for (int i = 0; i < 7; ++i)
      r.layers.push_back(noise(0.015f + 0.018f * float(i), 0.025f,
                               bandPass({4200.0f - 250 * float(i)}, 1.5f), strike(0.005f), 0.55f));
  if (ground == Surface::Water)  // a slosh low down, then the splash
    r.layers.push_back(noise(0.02f, 0.25f, bandPass({450, 1400}, 1.0f), swell(0.03f, 0.18f), 0.7f));
  return r;
}

}  // namespace sound::recipes
