/*
 * Turns one seeded 64-bit state into floats; Unit and Next each advance it once, so call order
 * shapes the results.
 */
#include "tools/sfxgen/Noise.h"

namespace sfxgen {

float Noise::Unit() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t out = state_ * 0x2545F4914F6CDD1DULL;
  return static_cast<float>(out >> 40) / static_cast<float>(1ULL << 24);  // 24 bits
}

float Noise::Next() {
  return Unit() * 2.0f - 1.0f;
}

}  // namespace sfxgen
