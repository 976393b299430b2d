// Random: the scene's one seedable source of randomness (a 64-bit PCG-style generator), so that a
// run with the same seed and input repeats exactly.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t NextUInt();
  // Uniform in [0, 1).
  double NextDouble();
  // Uniform float in [0, 1].
  float value();
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

}  // namespace engine
