// Gunfire in layers, as a shot is heard close up: a transient click of the action (a few ms,
// broadband), the supersonic crack of the bullet (1 to 6 kHz), the body of the weapon's own report
// (200 to 800 Hz, where one rifle differs from the next), a low thump that gives weight without
// owning the sound, and a short tail of the muzzle blast dying away; the room the shot is fired
// in adds its own echo in the mixer. The MP5's subsonic round barely cracks and pops high; the
// AK47 is a heavy, low bark; the M4 a bright, high snap; the snipers boom long with their crack
// on top. Each take moves pitch, filters and the layers' mix a little, so a burst does not repeat.
#include <cstdint>

#include "game/sound/recipes.h"

namespace sound::recipes {

namespace {

struct ShotVoice {
  std::string_view weapon;
  float crackHz, crackGain, crackDecay;
  float bodyHz, bodyGain, bodyDecay;
  float thumpHz, thumpGain, thumpDecay;
  float tail;  // seconds the blast takes to die away
  uint32_t seed;
};

constexpr ShotVoice kVoices[] = {
    // weapon      crack                  body                  thump                 tail
    {"MP5", 2400, 0.25f, 0.004f, 760, 1.00f, 0.022f, 170, 0.30f, 0.020f, 0.20f, 101},
    {"AK47", 1900, 0.80f, 0.007f, 300, 1.00f, 0.040f, 105, 0.40f, 0.030f, 0.26f, 102},
    {"M4", 4600, 1.00f, 0.005f, 620, 0.45f, 0.020f, 150, 0.30f, 0.025f, 0.34f, 103},
    {"C46", 3500, 0.85f, 0.006f, 470, 0.65f, 0.028f, 125, 0.40f, 0.030f, 0.38f, 104},
    {"MK16", 2900, 0.90f, 0.008f, 380, 0.85f, 0.034f, 100, 0.35f, 0.030f, 0.42f, 105},
    {"AS50", 3200, 1.10f, 0.012f, 290, 1.10f, 0.060f, 68, 0.35f, 0.060f, 0.95f, 106},
    {"S32A", 4300, 1.10f, 0.011f, 650, 0.95f, 0.055f, 80, 0.30f, 0.055f, 0.90f, 107},
    {"KSR29", 1800, 1.00f, 0.013f, 480, 1.15f, 0.065f, 62, 0.35f, 0.065f, 1.00f, 108},
    {"DragonOv", 2600, 0.85f, 0.014f, 200, 1.10f, 0.050f, 74, 0.35f, 0.060f, 1.00f, 109},
    {"MSR", 5400, 1.10f, 0.012f, 300, 1.00f, 0.070f, 56, 0.40f, 0.070f, 1.10f, 110},
};

// Takes lean a little sharp or flat, brighter or darker, one layer or another forward.
struct TakeShade {
  float pitch, filter, crack, body;
};
constexpr TakeShade kTakes[] = {
    {1.00f, 1.00f, 1.00f, 1.00f}, {1.03f, 0.94f, 0.88f, 1.08f}, {0.97f, 1.07f, 1.10f, 0.92f}};

Recipe gunshot(const ShotVoice& v, int take, float drive = 0.6f) {
  const TakeShade& t = kTakes[take % 3];
  const float crackHz = v.crackHz * t.pitch * t.filter, bodyHz = v.bodyHz * t.pitch;
  const float thump = v.thumpHz * t.pitch;
  Recipe r{{}, 0.95f, drive, v.seed * 7 + uint32_t(take)};
  // The action's click: broadband and over in a couple of milliseconds.
  r.layers.push_back(noise(0, 0.003f, highPass({400}), {0.0002f, 0.0008f, 0.001f}, 0.45f));
  // The crack: a bright band that falls a little as it passes, drawn out a little so it carries
  // its energy without a needle of a peak that would cost the shot its loudness.
  const float crackDecay = v.crackDecay * 1.6f;
  r.layers.push_back(noise(0, std::max(0.03f, crackDecay * 8),
                           bandPass({crackHz, crackHz * 0.8f}, 0.8f), strike(crackDecay),
                           1.1f * v.crackGain * t.crack));
  // The body: the report's own ring, a band of noise with a resonance of the weapon at its heart.
  r.layers.push_back(noise(0, v.bodyDecay * 7, bandPass({bodyHz * 1.2f, bodyHz * 0.8f}, 1.1f),
                           strike(v.bodyDecay), 1.6f * v.bodyGain * t.body));
  r.layers.push_back(tone(Wave::Triangle, 0, v.bodyDecay * 5, {bodyHz, bodyHz * 0.85f},
                          strike(v.bodyDecay * 0.6f), 0.35f * v.bodyGain * t.body));
  // The thump, falling an octave.
  r.layers.push_back(tone(Wave::Sine, 0, v.thumpDecay * 6, {thump, thump * 0.5f},
                          {0.001f, v.thumpDecay, 0.004f}, v.thumpGain));
  // The blast dying away, darkening as it goes.
  r.layers.push_back(
      noise(0.004f, v.tail, lowPass({2200 * t.filter, 300}, 0.7f), strike(v.tail / 6), 0.22f));
  return r;
}

const ShotVoice& voiceOf(std::string_view weapon) {
  for (const ShotVoice& v : kVoices)
    if (v.weapon == weapon) return v;
  return kVoices[3];
}

}  // namespace

Recipe shot(std::string_view weaponName, int take) {
  return gunshot(voiceOf(weaponName), take);
}

// The enemies carry a heavier rifle than the player's first: an AK's bark, its crack dulled by
// the air it crossed. It is levelled with the player's shots; distance does the rest.
Recipe enemyShot(int take) {
  ShotVoice v = voiceOf("AK47");
  v.crackHz = 1500;
  v.crackGain = 0.4f;
  v.tail = 0.4f;
  v.seed = 120;
  return gunshot(v, take);
}

// The kill cam's shot plays at a thousandth of game speed: a deep, drawn-out boom.
Recipe killCamFire() {
  ShotVoice v = voiceOf("AS50");
  v.crackHz = 2000;
  v.bodyHz = 200;
  v.bodyDecay = 0.12f;
  v.thumpHz = 50;
  v.thumpDecay = 0.3f;
  v.tail = 1.9f;
  v.seed = 130;
  Recipe r = gunshot(v, 0, 0.8f);
  r.layers.push_back(tone(Wave::Sine, 0, 1.6f, {55, 30}, strike(0.5f), 0.4f));
  return r;
}

}  // namespace sound::recipes
