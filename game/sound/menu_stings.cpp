// The interface's sounds and the mission's stings: bright, short and musical, so they read as
// the game speaking rather than the world.
#include "game/sound/recipes.h"

namespace sound::recipes {

namespace {

// A plucked note with a quieter octave above it for shine.
void pluck(Recipe& r, float start, int note, float decay, float gain) {
  float hz = noteHz(note);
  r.layers.push_back(tone(Wave::Triangle, start, decay * 5, {hz}, strike(decay), gain));
  r.layers.push_back(
      tone(Wave::Sine, start, decay * 3, {hz * 2}, strike(decay * 0.6f), gain * 0.3f));
}

// A held chord of filtered saws, brass-like.
void brass(Recipe& r, float start, float length, std::initializer_list<int> notes, float gain) {
  for (int note : notes) {
    float hz = noteHz(note);
    r.layers.push_back(tone(Wave::Saw, start, length, {hz}, swell(0.03f, length * 0.5f), gain,
                            lowPass({hz * 6, hz * 2}, 1.1f)));
  }
}

}  // namespace

Recipe button() {
  return {{tone(Wave::Sine, 0, 0.06f, {1500, 900}, strike(0.018f), 1.0f),
           noise(0, 0.02f, bandPass({4000}, 2), strike(0.004f), 0.5f)},
          0.6f};
}

// A rising major arpeggio with a sparkle on top.
Recipe bonus() {
  Recipe r{{}, 0.7f};
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) pluck(r, 0.07f * i, notes[i], 0.09f, 1.0f);
  r.layers.push_back(noise(0.21f, 0.4f, bandPass({9000}, 3), strike(0.12f), 0.15f));
  return r;
}

// A square wave sweeping up an octave and a half through an opening filter.
Recipe powerUp() {
  return {{tone(Wave::Square, 0, 0.5f, {260, 780}, swell(0.01f, 0.15f), 0.6f,
                lowPass({800, 5000}, 1.4f)),
           tone(Wave::Sine, 0.05f, 0.5f, {520, 1560}, swell(0.02f, 0.2f), 0.4f),
           tone(Wave::Triangle, 0.42f, 0.3f, {noteHz(88)}, strike(0.08f), 0.4f)},
          0.7f};
}

// A hard punch and a bell-like ring: the head shot is a reward, heard over gunfire.
Recipe headShot() {
  return {{tone(Wave::Sine, 0, 0.12f, {180, 60}, strike(0.04f), 0.9f),
           noise(0, 0.05f, bandPass({3000}, 1.2f), strike(0.01f), 0.6f),
           tone(Wave::Sine, 0.02f, 0.6f, {1760}, strike(0.16f), 0.6f),
           tone(Wave::Sine, 0.02f, 0.5f, {2637}, strike(0.11f), 0.35f),
           tone(Wave::Sine, 0.02f, 0.4f, {3520}, strike(0.07f), 0.2f)},
          0.85f,
          1.2f};
}

// A rising fifth in brass over a drum hit: off you go.
Recipe missionStart() {
  Recipe r{{}, 0.75f, 1.0f, 31};
  brass(r, 0, 0.35f, {55, 62, 67}, 0.4f);
  brass(r, 0.35f, 0.9f, {62, 69, 74}, 0.45f);
  r.layers.push_back(tone(Wave::Sine, 0, 0.4f, {110, 45}, strike(0.12f), 1.0f));
  r.layers.push_back(noise(0.35f, 0.5f, lowPass({2500, 400}), strike(0.15f), 0.4f));
  return r;
}

// A major fanfare climbing to a held chord.
Recipe missionComplete() {
  Recipe r{{}, 0.75f, 0.8f, 32};
  const int notes[] = {67, 72, 76};
  for (int i = 0; i < 3; ++i) brass(r, 0.15f * i, 0.16f, {notes[i]}, 0.5f);
  brass(r, 0.45f, 1.1f, {72, 76, 79, 84}, 0.35f);
  pluck(r, 0.45f, 96, 0.2f, 0.4f);
  return r;
}

// Three falling minor notes and a low settling chord.
Recipe missionFailed() {
  Recipe r{{}, 0.7f, 0.8f, 33};
  const int notes[] = {67, 63, 60};
  for (int i = 0; i < 3; ++i) brass(r, 0.3f * i, 0.32f, {notes[i]}, 0.5f);
  brass(r, 0.9f, 1.2f, {48, 55, 60, 63}, 0.3f);
  r.layers.push_back(tone(Wave::Sine, 0.9f, 1.0f, {65, 55}, strike(0.4f), 0.6f));
  return r;
}

}  // namespace sound::recipes
