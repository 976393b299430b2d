// BGM: the game's music slots. No music resource is registered, so music never plays.
#pragma once

#include <cstdint>
#include <string>

enum class BGM : std::int32_t {
  Shop = 0,  // the shop's music
};

// The value's name as written in code ("Shop"), used in log texts; the number for a value
// outside the enumeration.
inline std::string ToString(BGM key) {
  return key == BGM::Shop ? std::string("Shop") : std::to_string(static_cast<std::int32_t>(key));
}
