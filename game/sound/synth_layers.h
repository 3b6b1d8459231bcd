#pragma once
// Short constructors for the synthesiser's layers, so the sound recipes read as tables.
#include "engine/synth.h"

namespace sound {

using eng::synth::Envelope;
using eng::synth::Filter;
using eng::synth::FilterKind;
using eng::synth::Layer;
using eng::synth::Recipe;
using eng::synth::Sweep;
using eng::synth::Wave;

inline Filter lowPass(Sweep cutoff, float q = 0.7f) {
  return {FilterKind::LowPass, cutoff, q};
}
inline Filter highPass(Sweep cutoff, float q = 0.7f) {
  return {FilterKind::HighPass, cutoff, q};
}
inline Filter bandPass(Sweep cutoff, float q = 1.5f) {
  return {FilterKind::BandPass, cutoff, q};
}

// A struck sound: instant rise, exponential fall with time constant `decay`.
inline Envelope strike(float decay) {
  return {0.0005f, decay, 0.004f};
}
// A swelling sound: rises over `attack`, holds, fades over `release`.
inline Envelope swell(float attack, float release) {
  return {attack, 0, release};
}

inline Layer noise(float start, float length, Filter filter, Envelope envelope, float gain) {
  return {Wave::Noise, start, length, {}, envelope, filter, gain};
}
inline Layer tone(Wave wave, float start, float length, Sweep pitch, Envelope envelope, float gain,
                  Filter filter = {}) {
  return {wave, start, length, pitch, envelope, filter, gain};
}

// Equal-tempered pitch of a MIDI note number (69 = A4, 440 Hz).
float noteHz(int midiNote);

}  // namespace sound
