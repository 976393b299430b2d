// Bit-for-bit equality of plain values (floats, vectors, quaternions): for caches that must hand
// back exactly what a fresh computation would give. Unlike ==, a zero keeps its sign and a NaN
// matches itself.
#pragma once

#include <cstring>
#include <type_traits>

namespace engine::math {

template <class T>
requires std::is_trivially_copyable_v<T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine::math
