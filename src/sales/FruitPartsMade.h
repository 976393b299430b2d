// FruitPartsMade: counts the fruit parts ever made (fruit on the ground or on a tree, fruit
// trees), so that a list of the parts under an area can tell, without walking the area's
// components, whether a part may have joined it since.
#pragma once

#include <cstdint>

class FruitPartsMade {
 public:
  static void Note() { ++count_; }
  static std::uint64_t Count() { return count_; }

 private:
  static inline std::uint64_t count_ = 0;  // parts made, ever
};
