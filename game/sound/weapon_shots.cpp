// Gunfire: a crack of filtered noise, a body that carries the weapon's weight, a low thump, and a
// tail that stands in for the echo. Assault rifles crack sharply, snipers boom long and low, the
// two light automatics (MP5, AK47) are short and bright so a burst stays distinct.
#include <cstdint>

#include "game/sound/recipes.h"

namespace sound::recipes {

namespace {

struct ShotCharacter {
  float crackHz;  // centre of the crack
  float crackDecay;
  float bodyHz;  // low-pass of the body's noise at its start
  float bodyDecay;
  float thumpHz;  // the thump's start pitch; it falls to a third
  float thumpDecay;
  float tailDecay;
  float length;
  float drive;
};

constexpr ShotCharacter kAutomatic{3800, 0.012f, 2400, 0.030f, 170, 0.030f, 0.07f, 0.28f, 2.0f};
constexpr ShotCharacter kAssault{3200, 0.018f, 1900, 0.045f, 130, 0.045f, 0.12f, 0.42f, 2.4f};
constexpr ShotCharacter kSniper{2300, 0.030f, 1300, 0.110f, 80, 0.140f, 0.32f, 1.10f, 3.0f};

// Each weapon's own voice within its class: pitch shifts every frequency, weight stretches every
// decay, so two rifles of a class sound related but not the same.
struct ShotVoice {
  std::string_view weapon;
  const ShotCharacter* character;
  float pitch;
  float weight;
  uint32_t seed;
};

constexpr ShotVoice kVoices[] = {
    {"MP5", &kAutomatic, 1.15f, 0.85f, 101},   {"AK47", &kAutomatic, 0.92f, 1.05f, 102},
    {"M4", &kAssault, 1.10f, 0.95f, 103},      {"C46", &kAssault, 1.00f, 1.00f, 104},
    {"MK16", &kAssault, 0.92f, 1.10f, 105},    {"AS50", &kSniper, 1.10f, 0.90f, 106},
    {"S32A", &kSniper, 1.04f, 0.95f, 107},     {"KSR29", &kSniper, 0.97f, 1.00f, 108},
    {"DragonOv", &kSniper, 0.90f, 1.05f, 109}, {"MSR", &kSniper, 0.84f, 1.15f, 110},
};

Recipe gunshot(const ShotCharacter& c, float pitch, float weight, uint32_t seed) {
  float length = c.length * weight;
  float thump = c.thumpHz * pitch;
  return {{
              noise(0, 0.08f, bandPass({c.crackHz * pitch, c.crackHz * pitch * 0.6f}, 0.9f),
                    strike(c.crackDecay * weight), 1.0f),
              noise(0, length * 0.6f, lowPass({c.bodyHz * pitch, 200 * pitch}, 0.9f),
                    strike(c.bodyDecay * weight), 1.1f),
              tone(Wave::Sine, 0, length * 0.5f, {thump, thump / 3}, strike(c.thumpDecay * weight),
                   0.9f),
              noise(0.01f, length, lowPass({1400 * pitch, 250 * pitch}),
                    swell(0.01f, length * 0.5f), 0.25f),
              noise(0.01f, length, lowPass({900 * pitch, 180 * pitch}),
                    strike(c.tailDecay * weight), 0.35f),
          },
          0.95f,
          c.drive,
          seed};
}

}  // namespace

Recipe shot(std::string_view weaponName) {
  for (const ShotVoice& v : kVoices)
    if (v.weapon == weaponName) return gunshot(*v.character, v.pitch, v.weight, v.seed);
  return gunshot(kAssault, 1, 1, 1);
}

// Heard from further off and through the air: duller than the player's own rifle.
Recipe enemyShot() {
  Recipe r = gunshot(kAssault, 0.85f, 1.05f, 120);
  r.layers[0].filter = lowPass({2200, 900});
  r.peak = 0.8f;
  return r;
}

// The kill cam's shot plays at a thousandth of game speed: a deep, drawn-out boom.
Recipe killCamFire() {
  Recipe r = gunshot(kSniper, 0.7f, 1.8f, 130);
  r.layers.push_back(tone(Wave::Sine, 0, 1.6f, {55, 30}, strike(0.5f), 0.6f));
  return r;
}

}  // namespace sound::recipes
