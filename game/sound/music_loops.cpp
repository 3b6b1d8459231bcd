// The menu's music: a loop made of overlapping layers, rendered to the loop's exact length with
// its tail wrapped to the start, so it joins itself seamlessly. It is levelled low, under the
// effects.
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

// A played note: a rise of a few milliseconds, so it speaks without ticking, then its fall.
Envelope note(float decay) {
  return {0.004f, decay, 0.004f};
}

}  // namespace

Recipe menuMusic() {
  Recipe r{{}, 0.32f, 0, 51};
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& chord = kProgression[bar];
    float start = bar * kBar;
    // A soft pad that fades out as the bar ends and the next chord swells in: a brief
    // crossfade, not two chords sounding together.
    for (int note : chord.notes) {
      float hz = noteHz(note);
      r.layers.push_back(tone(Wave::Saw, start, kBar + 0.06f, {hz}, swell(0.3f, 0.4f), 0.18f,
                              lowPass({hz * 3}, 0.8f)));
    }
    // Bass on the first and third beats.
    for (int beat : {0, 2})
      r.layers.push_back(tone(Wave::Triangle, start + beat * kBeat, 0.9f, {noteHz(chord.bass)},
                              note(0.3f), 0.55f));
    // An eighth-note arpeggio an octave up.
    for (int i = 0; i < 8; ++i)
      r.layers.push_back(tone(Wave::Triangle, start + i * kBeat / 2, 0.4f,
                              {noteHz(chord.notes[size_t(kArpeggio[i])] + 12)}, note(0.09f),
                              0.22f));
    // A light hi-hat on the off-beats, heard over the pad.
    for (int beat = 0; beat < 4; ++beat)
      r.layers.push_back(
          noise(start + beat * kBeat + kBeat / 2, 0.06f, highPass({6500}), strike(0.015f), 0.7f));
  }
  return r;
}

}  // namespace sound::recipes
