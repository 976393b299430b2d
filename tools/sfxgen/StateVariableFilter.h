// StateVariableFilter: a two-pole filter (trapezoidal state-variable form) with low-pass,
// band-pass and high-pass outputs; its cutoff may change every sample without blowing up, which
// the sweeping whooshes need.
#pragma once

namespace sfxgen {

class StateVariableFilter {
 public:
  struct Output {
    float low;   // below the cutoff
    float band;  // around the cutoff
    float high;  // above the cutoff
  };

  explicit StateVariableFilter(float sampleRate) : sampleRate_(sampleRate) {}

  // Filters one sample at the given cutoff (Hz) and resonance (Q, 0.5 = no peak).
  Output Process(float input, float cutoff, float q);

 private:
  float sampleRate_;  // samples per second
  float ic1_ = 0.0f;  // first integrator state
  float ic2_ = 0.0f;  // second integrator state
};

}  // namespace sfxgen
