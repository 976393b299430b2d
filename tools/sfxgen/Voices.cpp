/*
 * Builds each voice by filling a fresh Signal with an oscillator or filtered noise under an
 * exponential decay, then fading its edges. The fade comes last because the decay alone never
 * reaches zero and a cut-off tail would click.
 */
#include "tools/sfxgen/Voices.h"

#include <cmath>
#include <numbers>

#include "tools/sfxgen/Noise.h"
#include "tools/sfxgen/StateVariableFilter.h"

namespace sfxgen {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}

Signal Bell(float frequency, float seconds, float decay, std::initializer_list<Partial> partials,
            float attack) {
  Signal s(seconds);
  for (const Partial& p : partials) {
    const float f = frequency * p.ratio;
    if (f >= Signal::kRate * 0.45f) continue;  // keep clear of aliasing
    // A partial at ratio 4 dies away twice as fast as the fundamental.
    const float tau = decay / std::sqrt(p.ratio);
    s.Generate([&](float t) { return p.gain * std::sin(kTwoPi * f * t) * std::exp(-t / tau); });
  }
  s.FadeEdges(attack, 0.01f);
  return s;
}

Signal Sweep(float from, float to, float glide, float seconds, float decay, float vibratoRate,
             float vibratoDepth, float secondHarmonic) {
  Signal s(seconds);
  double phase = 0.0;
  for (int i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / Signal::kRate;
    const float x = glide > 0 ? std::min(t / glide, 1.0f) : 1.0f;
    // Equal times cover equal pitch ratios: 200 to 800 Hz passes 400 Hz halfway. Both ends must be
    // positive.
    float f = from * std::pow(to / from, x);
    if (vibratoRate > 0)
      f *= 1.0f + vibratoDepth * std::exp(-t / seconds) * std::sin(kTwoPi * vibratoRate * t);
    // Phase is summed step by step because the frequency changes; sin(2πft) with a moving f would
    // bend the pitch wrongly. Only the fraction of a cycle goes on to sin, which keeps float
    // precision.
    phase += static_cast<double>(f) / Signal::kRate;
    const float p = static_cast<float>(phase - std::floor(phase));
    const float v = std::sin(kTwoPi * p) + secondHarmonic * std::sin(2.0f * kTwoPi * p);
    s[i] = v * std::exp(-t / decay);
  }
  s.FadeEdges(0.003f, 0.02f);
  return s;
}

Signal NoiseBurst(std::uint64_t seed, float seconds, float cutoff, float q, float decay) {
  Signal s(seconds);
  Noise noise(seed);
  StateVariableFilter filter(Signal::kRate);
  for (int i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / Signal::kRate;
    s[i] = filter.Process(noise.Next(), cutoff, q).band * std::exp(-t / decay);
  }
  s.FadeEdges(0.001f, 0.01f);
  return s;
}

}  // namespace sfxgen
