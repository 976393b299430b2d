/*
 * Holds a sound as a float buffer that is built up in layers and then shaped. Mix and Generate add
 * to what is there, while FadeEdges and Normalize scale it in place and so belong after the
 * layers. Levels may pass 1 in between, since only ToPcm16 clamps.
 */
#include "tools/sfxgen/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxgen {

// At least one sample is kept even for a zero length, which gives the clamps in FadeEdges a valid
// range.
Signal::Signal(float seconds)
    : samples_(static_cast<size_t>(std::max(1.0f, std::round(seconds * kRate)))) {}

void Signal::Mix(const Signal& voice, float atSeconds, float gain) {
  const int start = static_cast<int>(std::round(atSeconds * kRate));
  for (int i = 0; i < voice.size(); ++i) {
    const int j = start + i;
    if (j < 0) continue;
    if (j >= size()) break;
    (*this)[j] += voice[i] * gain;
  }
}

void Signal::Generate(const std::function<float(float t)>& fn) {
  for (int i = 0; i < size(); ++i)
    (*this)[i] += fn(static_cast<float>(i) / kRate);
}

void Signal::FadeEdges(float in, float out) {
  const int n = size();
  // 0.002 s gives 44 samples; a shorter fade than one sample still silences the edge sample.
  const int inCount = std::clamp(static_cast<int>(in * kRate), 1, n);
  const int outCount = std::clamp(static_cast<int>(out * kRate), 1, n);
  for (int i = 0; i < inCount; ++i)
    (*this)[i] *= static_cast<float>(i) / inCount;
  for (int i = 0; i < outCount; ++i) {
    const float x = static_cast<float>(i) / outCount;  // 0 at the last sample
    (*this)[n - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
  }
}

float Signal::Peak() const {
  float peak = 0.0f;
  for (float s : samples_)
    peak = std::max(peak, std::abs(s));
  return peak;
}

void Signal::Normalize(float peak) {
  const float current = Peak();
  if (current <= 0.0f) return;
  const float k = peak / current;
  for (float& s : samples_)
    s *= k;
}

// Clamping comes before scaling, so 1.5 becomes 32767 and -1 becomes -32767.
std::vector<std::int16_t> Signal::ToPcm16() const {
  std::vector<std::int16_t> out(samples_.size());
  for (size_t i = 0; i < samples_.size(); ++i)
    out[i] =
        static_cast<std::int16_t>(std::lround(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

}  // namespace sfxgen
