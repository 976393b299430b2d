// Noise: seeded white noise for the sound generator; the same seed gives the same samples on
// every machine (no library distributions involved).
#pragma once

#include <cstdint>

namespace sfxgen {

class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ULL) {}

  // The next sample, uniform in [-1, 1).
  float Next();
  // The next value, uniform in [0, 1).
  float Unit();

 private:
  std::uint64_t state_;  // xorshift64* state, never 0
};

}  // namespace sfxgen
