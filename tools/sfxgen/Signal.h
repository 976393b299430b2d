// Signal: a mono sound being built by the generator — float samples at a fixed rate, with the
// few operations the recipes need: mixing voices in at a time, fading the edges (no clicks),
// normalising the peak, and conversion to 16-bit samples.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace sfxgen {

class Signal {
 public:
  static constexpr int kRate = 22050;  // samples per second of every generated sound

  explicit Signal(float seconds);

  int size() const { return static_cast<int>(samples_.size()); }
  float seconds() const { return static_cast<float>(samples_.size()) / kRate; }
  float& operator[](int i) { return samples_[static_cast<size_t>(i)]; }
  float operator[](int i) const { return samples_[static_cast<size_t>(i)]; }

  // Adds `voice` scaled by gain, starting at `atSeconds`; what would run past the end is cut.
  void Mix(const Signal& voice, float atSeconds, float gain = 1.0f);
  // Fills every sample from fn(t) (t in seconds), added to what is there.
  void Generate(const std::function<float(float t)>& fn);
  // Linear fade-in over `in` seconds and a raised-cosine fade-out over the last `out` seconds;
  // the first and last samples become exactly 0.
  void FadeEdges(float in, float out);
  // Scales so the largest magnitude is `peak` (a silent signal stays silent).
  void Normalize(float peak);
  float Peak() const;
  // Rounded, clamped 16-bit samples.
  std::vector<std::int16_t> ToPcm16() const;

 private:
  std::vector<float> samples_;  // the sound, kRate per second
};

}  // namespace sfxgen
