// Voices: the building blocks of the generated sounds — decaying tones with partials, pitch
// sweeps, filtered noise bursts. Each returns a Signal that starts and ends at silence.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "tools/sfxgen/Signal.h"

namespace sfxgen {

// One partial of a tone: frequency ratio to the fundamental and its amplitude.
struct Partial {
  float ratio;  // multiple of the fundamental
  float gain;   // amplitude relative to the fundamental
};

// A struck tone: partials decaying exponentially (higher partials faster), `attack` seconds in.
Signal Bell(float frequency, float seconds, float decay, std::initializer_list<Partial> partials,
            float attack = 0.002f);

// A sine whose frequency glides exponentially from `from` to `to` over `glide` seconds, with an
// exponential decay of `decay` seconds and an optional vibrato (rate Hz, depth as a ratio).
Signal Sweep(float from, float to, float glide, float seconds, float decay, float vibratoRate = 0,
             float vibratoDepth = 0, float secondHarmonic = 0);

// Band-passed noise with a decaying envelope: a tap, a pop, a puff of air.
Signal NoiseBurst(std::uint64_t seed, float seconds, float cutoff, float q, float decay);

}  // namespace sfxgen
