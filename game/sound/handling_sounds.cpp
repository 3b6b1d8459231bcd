// The weapon in hand and the grenade: mechanical clicks and clacks, a whoosh, an explosion.
#include "game/sound/recipes.h"

namespace sound::recipes {

namespace {

// A small metal part moving home: a tick of bright noise with a short resonant ring.
void clack(Recipe& r, float start, float hz, float gain) {
  r.layers.push_back(noise(start, 0.04f, bandPass({hz * 2.5f}, 1.2f), strike(0.006f), gain));
  r.layers.push_back(tone(Wave::Sine, start, 0.06f, {hz}, strike(0.012f), gain * 0.5f));
}

}  // namespace

// Magazine out, magazine seated, bolt back and forward.
Recipe reload() {
  Recipe r{{}, 0.7f, 0, 41};
  r.layers.push_back(noise(0, 0.15f, bandPass({900}, 0.8f), swell(0.05f, 0.08f), 0.25f));
  clack(r, 0.08f, 700, 0.8f);
  r.layers.push_back(noise(0.3f, 0.12f, bandPass({700}, 0.8f), swell(0.05f, 0.05f), 0.25f));
  clack(r, 0.42f, 520, 1.0f);
  r.layers.push_back(tone(Wave::Sine, 0.42f, 0.08f, {140, 90}, strike(0.02f), 0.6f));
  clack(r, 0.62f, 1100, 0.7f);
  clack(r, 0.74f, 900, 0.9f);
  return r;
}

Recipe emptyClick() {
  Recipe r{{}, 0.5f, 0, 42};
  clack(r, 0, 1400, 1.0f);
  return r;
}

// Cloth rustle as one weapon goes down, a clack as the other comes up.
Recipe weaponSwitch() {
  Recipe r{{}, 0.55f, 0, 43};
  r.layers.push_back(noise(0, 0.22f, bandPass({1200, 600}, 0.7f), swell(0.08f, 0.12f), 0.4f));
  clack(r, 0.2f, 800, 0.9f);
  return r;
}

// Air past the arm: band-passed noise sweeping up.
Recipe grenadeThrow() {
  return {{noise(0, 0.35f, bandPass({350, 1600}, 1.2f), swell(0.15f, 0.18f), 1.0f)}, 0.5f, 0, 44};
}

// A hollow metal body striking the ground: a few inharmonic partials and a thud.
Recipe grenadeBounce() {
  Recipe r{{}, 0.6f, 0, 45};
  for (float hz : {930.0f, 1420.0f, 2210.0f})
    r.layers.push_back(tone(Wave::Sine, 0, 0.18f, {hz}, strike(0.035f), 0.4f));
  r.layers.push_back(noise(0, 0.05f, lowPass({900}), strike(0.012f), 0.8f));
  return r;
}

// The blast's crack, the boom of the air pushed out, debris pattering down at uneven intervals and
// a long rumble rolling away; levelled with the other blasts, all within the headroom.
Recipe explosion() {
  Recipe r{{}, 0.98f, 0.9f, 46};
  r.layers.push_back(noise(0, 0.25f, bandPass({3500, 1500}, 0.7f), strike(0.03f), 0.9f));
  r.layers.push_back(noise(0, 1.8f, lowPass({3000, 120}, 0.9f), strike(0.35f), 1.3f));
  r.layers.push_back(tone(Wave::Sine, 0, 0.9f, {70, 28}, strike(0.25f), 1.2f));
  r.layers.push_back(noise(0.05f, 2.4f, lowPass({400, 70}, 1.2f), swell(0.15f, 1.9f), 0.6f));
  // Debris: a stone here, a shard there, thinning out as it falls.
  constexpr float kDebris[][3] = {{0.22f, 2600, 0.3f}, {0.31f, 1900, 0.22f}, {0.36f, 3100, 0.18f},
                                  {0.52f, 2300, 0.2f}, {0.61f, 1500, 0.16f}, {0.83f, 2800, 0.12f},
                                  {0.97f, 2000, 0.1f}, {1.24f, 2500, 0.07f}, {1.52f, 1700, 0.05f}};
  for (const auto& [start, hz, gain] : kDebris)
    r.layers.push_back(noise(start, 0.05f, bandPass({hz}, 2), strike(0.008f), gain));
  return r;
}

// The kill cam's bullet striking home in slow motion: a deep wet thud with a crack inside.
Recipe killCamHit() {
  Recipe r{{}, 0.9f, 0.8f, 47};
  r.layers.push_back(tone(Wave::Sine, 0, 0.8f, {90, 35}, strike(0.25f), 1.0f));
  r.layers.push_back(noise(0, 0.6f, lowPass({700, 150}, 1.1f), strike(0.15f), 0.9f));
  r.layers.push_back(noise(0, 0.06f, bandPass({2200}, 1.2f), strike(0.015f), 0.5f));
  return r;
}

// A short strained grunt over the thud of the hit.
Recipe playerHurt() {
  Recipe r{{}, 0.75f, 1.5f, 48};
  r.layers.push_back(tone(Wave::Saw, 0.01f, 0.28f, {190, 130}, swell(0.02f, 0.18f), 0.8f,
                          bandPass({700, 500}, 1.0f)));
  r.layers.push_back(tone(Wave::Saw, 0.01f, 0.28f, {285, 195}, swell(0.02f, 0.18f), 0.3f,
                          bandPass({1400, 900}, 1.5f)));
  r.layers.push_back(noise(0, 0.12f, lowPass({350}), strike(0.03f), 1.0f));
  return r;
}

}  // namespace sound::recipes
