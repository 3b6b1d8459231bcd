#pragma once
// A small synthesiser for sounds made by code at start-up: oscillators and noise, shaped by
// envelopes and filters, layered into one mono clip. A recipe is plain data, so a catalogue of
// sounds reads as a table of layers rather than as code.
#include <cstdint>
#include <vector>

namespace eng::synth {

constexpr int kSampleRate = 44100;

// Mono samples at kSampleRate, within -1 to 1.
struct Pcm {
  std::vector<float> samples;
  float seconds() const { return float(samples.size()) / kSampleRate; }
  float peak() const;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

// A value gliding exponentially from `from` to `to` over a layer's length; `to` 0 holds `from`.
struct Sweep {
  float from = 0, to = 0;
  float at(float progress) const;
};

// Level over a layer's life: a linear rise, then an exponential fall with time constant `decay`
// (0 sustains), and always a fade to silence over the last `release` seconds, so no layer ends
// on a click.
struct Envelope {
  float attack = 0.001f;
  float decay = 0;
  float release = 0.004f;
};

// A resonant two-pole filter whose cutoff follows a sweep.
struct Filter {
  FilterKind kind = FilterKind::None;
  Sweep cutoff{1000};
  float resonance = 0.7f;  // Q
};

struct Layer {
  Wave wave = Wave::Sine;
  float start = 0;  // seconds into the clip
  float length = 0.1f;
  Sweep pitch{440};  // Hz; ignored by noise
  Envelope envelope;
  Filter filter;
  float gain = 1;
};

struct Recipe {
  std::vector<Layer> layers;
  float peak = 0.9f;  // the loudest sample after rendering
  float drive = 0;    // soft saturation before levelling: 0 clean, higher grittier
  uint32_t seed = 1;  // the noise layers' sequence
};

// The clip's length is its last layer's end.
Pcm render(const Recipe& recipe);

// A loop of exactly loopSeconds: whatever sounds past the end wraps round to the beginning, so
// playing it back to back joins without a click.
Pcm renderLoop(const Recipe& recipe, float loopSeconds);

}  // namespace eng::synth
