// The menu's music and the mission's ambience: loops made of overlapping layers, each rendered to
// the loop's exact length with its tail wrapped to the start, so a loop joins itself seamlessly.
// Both are levelled low: they sit under the effects.
#include <array>

#include "game/sound/recipes.h"

namespace sound::recipes {

namespace {

constexpr float kBeat = 0.5f;  // 120 beats a minute, four to a bar
constexpr float kBar = 4 * kBeat;

struct Chord {
  int bass;
  std::array<int, 3> notes;
};
// A minor, F, C, G: a calm, slightly wistful loop that does not tire after a few turns.
constexpr Chord kProgression[] = {
    {45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};
constexpr int kArpeggio[] = {0, 1, 2, 1, 0, 2, 1, 2};

}  // namespace

Recipe menuMusic() {
  Recipe r{{}, 0.32f, 0, 51};
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& chord = kProgression[bar];
    float start = bar * kBar;
    // A soft pad held a little past the bar, so chords overlap rather than gap.
    for (int note : chord.notes) {
      float hz = noteHz(note);
      r.layers.push_back(tone(Wave::Saw, start, kBar + 0.4f, {hz}, swell(0.35f, 0.7f), 0.18f,
                              lowPass({hz * 3}, 0.8f)));
    }
    // Bass on the first and third beats.
    for (int beat : {0, 2})
      r.layers.push_back(tone(Wave::Triangle, start + beat * kBeat, 0.9f, {noteHz(chord.bass)},
                              strike(0.3f), 0.55f));
    // An eighth-note arpeggio an octave up.
    for (int i = 0; i < 8; ++i)
      r.layers.push_back(tone(Wave::Triangle, start + i * kBeat / 2, 0.4f,
                              {noteHz(chord.notes[size_t(kArpeggio[i])] + 12)}, strike(0.09f),
                              0.22f));
    // A whisper of hi-hat on the off-beats.
    for (int beat = 0; beat < 4; ++beat)
      r.layers.push_back(
          noise(start + beat * kBeat + kBeat / 2, 0.05f, highPass({7000}), strike(0.012f), 0.06f));
  }
  return r;
}

// Wind in gusts over a low hum, quiet enough to be felt rather than noticed.
Recipe missionAmbience() {
  constexpr float kHalf = kAmbienceSeconds / 2;
  Recipe r{{}, 0.22f, 0, 52};
  // Two drones of half the loop each, rising and falling so they sum to a steady level; both
  // frequencies finish whole cycles in a half loop, so the wrap keeps their phase.
  for (float start : {0.0f, kHalf}) {
    r.layers.push_back(tone(Wave::Sine, start, kAmbienceSeconds, {55}, swell(kHalf, kHalf), 0.35f));
    r.layers.push_back(
        tone(Wave::Sine, start, kAmbienceSeconds, {82.5f}, swell(kHalf, kHalf), 0.15f));
  }
  // Four overlapping gusts, each swelling and fading, their filters sweeping up or down.
  for (int i = 0; i < 4; ++i) {
    Sweep cutoff = i % 2 == 0 ? Sweep{250, 650} : Sweep{650, 250};
    r.layers.push_back(
        noise(i * kHalf / 2, kHalf, lowPass(cutoff, 2.0f), swell(kHalf / 2, kHalf / 2), 1.0f));
  }
  return r;
}

}  // namespace sound::recipes
