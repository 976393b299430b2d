// Store::SaturatingAdd: adds to a saved count or balance without wrapping: a sum beyond the
// type's range stays at its limit, so a record played (or edited) to the edge never turns
// negative.
#pragma once

#include <concepts>
#include <limits>

namespace Store {

// value + delta, held at the limits of T.
template <std::signed_integral T>
constexpr T SaturatingAdd(T value, T delta) {
  T sum{};
  if (!__builtin_add_overflow(value, delta, &sum)) return sum;
  return delta > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace Store
