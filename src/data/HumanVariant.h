// HumanVariant: which family of character models a stage uses. The numbers are fixed.
#pragma once

#include <cstdint>

enum class HumanVariant : std::int32_t {
  Default = 0,
  Variant1JobCharacters = 1,
  Variant2PolyFarm = 2,
  Variant3CartoonPeople = 3,
};
