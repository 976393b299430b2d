/*
 * Computes the three outputs from one input sample and two stored integrator states, so samples
 * must arrive in order and each stream needs its own filter.
 */
#include "tools/sfxgen/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

StateVariableFilter::Output StateVariableFilter::Process(float input, float cutoff, float q) {
  // Keeps tan below its pole: at 22050 Hz the cutoff stops at 9922.5 Hz.
  const float fc = std::clamp(cutoff, 10.0f, sampleRate_ * 0.45f);
  const float g = std::tan(std::numbers::pi_v<float> * fc / sampleRate_);
  const float k = 1.0f / std::max(q, 0.1f);
  const float a1 = 1.0f / (1.0f + g * (g + k));
  const float a2 = g * a1;
  const float a3 = g * a2;
  const float v3 = input - ic2_;
  const float v1 = a1 * ic1_ + a2 * v3;
  const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  return {v2, v1, input - k * v1 - v2};
}

}  // namespace sfxgen
