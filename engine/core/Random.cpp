/*
 * Advances a 64-bit state by a multiply and an add, and scrambles the state from before that step
 * into 32 output bits, from which the other draws are derived.
 */
#include "engine/core/Random.h"

namespace engine {

void Random::Seed(std::uint64_t seed) {
  state_ = 0;
  // The low bit keeps the increment odd, which the generator needs for its full period.
  inc_ = (seed << 1u) | 1u;
  NextUInt();
  state_ += seed;
  NextUInt();
}

std::uint32_t Random::NextUInt() {
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

double Random::NextDouble() {
  return NextUInt() / 4294967296.0;
}

float Random::value() {
  return static_cast<float>(NextUInt() / 4294967295.0);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps the draw unbiased.
  std::uint64_t limit = (0x100000000ULL / span) * span;
  // With a span of 10 the limit is 4294967290, so the top six values are drawn again; otherwise
  // results 0 to 5 would come up slightly more often.
  std::uint64_t r;
  do
    r = NextUInt();
  while (r >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
