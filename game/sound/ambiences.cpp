// Each environment's ambience: a bed of wind under gusts that swell and fall away, and the life of
// the place placed at random through the loop, so the loop moves and its turns are not heard.
#include <array>
#include <cstdint>

#include "game/sound/recipes.h"

namespace sound::recipes {

namespace {

enum class Life { None, Birds, Insects, Frogs, Traffic, Dogs, Water, Gulls, Clanks, Howl, Hiss };

struct AmbienceVoice {
  std::string_view environment;
  float windHz;  // the bed's low-pass
  float gustHz;  // the gusts' band
  float gustGain;
  int gusts;
  std::array<Life, 3> life;
  uint32_t seed;
};

constexpr AmbienceVoice kAmbiences[] = {
    {"Night Town", 300, 500, 0.6f, 2, {Life::Traffic, Life::Dogs, Life::None}, 61},
    {"Container Yard", 450, 900, 0.8f, 2, {Life::Clanks, Life::Howl, Life::None}, 62},
    {"Snow Base", 500, 700, 1.2f, 3, {Life::Howl, Life::None, Life::None}, 63},
    {"Forest Outpost", 350, 650, 0.8f, 2, {Life::Birds, Life::None, Life::None}, 64},
    {"Swamp Village", 250, 450, 0.5f, 2, {Life::Insects, Life::Frogs, Life::Birds}, 65},
    {"Harbour Docks", 400, 600, 1.1f, 2, {Life::Water, Life::Gulls, Life::None}, 66},
    {"Desert Compound", 600, 1200, 0.9f, 2, {Life::Hiss, Life::Insects, Life::None}, 67},
};

// The places of things in the loop: the same every run, different for each environment.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float next(float from, float to) {
    state_ = state_ * 1664525u + 1013904223u;
    return from + (to - from) * float(state_ >> 8) / float(1 << 24);
  }

 private:
  uint32_t state_;
};

void addLife(Recipe& r, Life life, Scatter& at) {
  const float loop = kAmbienceSeconds;
  switch (life) {
    case Life::None:
      return;
    case Life::Birds:  // phrases of chirps, rising or falling
      for (int phrase = 0; phrase < 3; ++phrase) {
        float t = at.next(0, loop), hz = at.next(2600, 3800);
        int chirps = 3 + int(at.next(0, 3));
        for (int c = 0; c < chirps; ++c, t += at.next(0.09f, 0.16f))
          r.layers.push_back(tone(Wave::Sine, t, 0.08f, {hz, hz * (c % 2 ? 0.8f : 1.3f)},
                                  {0.004f, 0.025f, 0.01f}, 0.22f));
      }
      return;
    case Life::Insects:  // trills of a cricket
      for (int trill = 0; trill < 4; ++trill) {
        float t = at.next(0, loop), hz = at.next(4300, 5000);
        for (int p = 0; p < 14; ++p)
          r.layers.push_back(
              tone(Wave::Sine, t + 0.032f * float(p), 0.014f, {hz}, {0.003f, 0, 0.006f}, 0.07f));
      }
      return;
    case Life::Frogs:  // croaks in twos and threes
      for (int group = 0; group < 3; ++group) {
        float t = at.next(0, loop);
        for (int c = 0; c < 2 + group % 2; ++c)
          r.layers.push_back(tone(Wave::Saw, t + 0.22f * float(c), 0.13f, {150, 120},
                                  swell(0.02f, 0.08f), 0.3f, bandPass({650}, 2.0f)));
      }
      return;
    case Life::Traffic:  // a car passing a few streets away
      for (int car = 0; car < 2; ++car)
        r.layers.push_back(
            noise(at.next(0, loop), 5, lowPass({160, 420}, 1.2f), swell(2.6f, 2.2f), 0.9f));
      return;
    case Life::Dogs:  // a dog barking, twice, far off
      for (int dog = 0; dog < 2; ++dog) {
        float t = at.next(0, loop);
        for (int b = 0; b < 2; ++b)
          r.layers.push_back(tone(Wave::Saw, t + 0.28f * float(b), 0.1f, {470, 380},
                                  swell(0.005f, 0.06f), 0.25f, bandPass({900}, 1.2f)));
      }
      return;
    case Life::Water:  // waves lapping at the piles
      for (float t = 0; t < loop; t += at.next(1.0f, 1.8f))
        r.layers.push_back(
            noise(t, 0.9f, bandPass({600, 300}, 1.0f), swell(0.25f, 0.55f), at.next(0.35f, 0.7f)));
      return;
    case Life::Gulls:
      for (int gull = 0; gull < 2; ++gull)
        r.layers.push_back(
            tone(Wave::Triangle, at.next(0, loop), 0.4f, {1900, 1250}, swell(0.03f, 0.25f), 0.12f));
      return;
    case Life::Clanks:  // steel knocking somewhere down the rows
      for (int clank = 0; clank < 2; ++clank) {
        float t = at.next(0, loop);
        r.layers.push_back(tone(Wave::Sine, t, 0.5f, {690}, strike(0.09f), 0.25f));
        r.layers.push_back(tone(Wave::Sine, t, 0.4f, {1130}, strike(0.06f), 0.15f));
      }
      return;
    case Life::Howl:  // wind singing through a gap
      for (int howl = 0; howl < 2; ++howl)
        r.layers.push_back(
            noise(at.next(0, loop), 5, bandPass({500, 900}, 8.0f), swell(2.0f, 2.5f), 0.9f));
      return;
    case Life::Hiss:  // sand blown along the ground
      for (int gust = 0; gust < 2; ++gust)
        r.layers.push_back(noise(at.next(0, loop), 4, highPass({3000}), swell(1.5f, 2.0f), 0.15f));
      return;
  }
}

}  // namespace

Recipe ambience(std::string_view environment) {
  const AmbienceVoice* v = &kAmbiences[0];
  for (const AmbienceVoice& a : kAmbiences)
    if (a.environment == environment) v = &a;
  Scatter at(v->seed);
  Recipe r{{}, 0.3f, 0, v->seed};
  // The bed: one layer the loop's length, its fades too short to hear against the gusts.
  r.layers.push_back(
      noise(0, kAmbienceSeconds, lowPass({v->windHz}, 0.7f), swell(0.01f, 0.01f), 0.25f));
  // Gusts that swell over seconds and fall away, the peak of their resonant low-pass sweeping;
  // a low-pass, so a gust's hiss stays in the air and does not spread up the whole spectrum.
  for (int g = 0; g < v->gusts; ++g) {
    float start = at.next(0, kAmbienceSeconds), length = at.next(3.0f, 4.5f);
    Sweep band = g % 2 ? Sweep{v->gustHz * 1.4f, v->gustHz * 0.7f}
                       : Sweep{v->gustHz * 0.7f, v->gustHz * 1.4f};
    r.layers.push_back(noise(start, length, lowPass(band, 1.6f),
                             swell(length * 0.4f, length * 0.55f), v->gustGain));
  }
  for (Life life : v->life) addLife(r, life, at);
  return r;
}

}  // namespace sound::recipes
