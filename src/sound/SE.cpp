/*
 * Translates effect keys into names and resource paths through one constant table. Both lookups go
 * through IndexOf, which turns a key outside the enumeration into -1 before the table is touched.
 */
#include "sound/SE.h"

namespace {

struct SEInfo {
  std::string_view name;      // the value's name in code
  std::string_view resource;  // the resource under "Sounds/"
};

// Rows must follow the numeric order of SE, since the key is the index. A row too few would still
// compile and leave empty texts at the end.
constexpr std::array<SEInfo, SECount> kInfo = {{
    {"GradeUp", "se/grade_up"},
    {"Item1", "se/item1"},
    {"Item2", "se/item2"},
    {"Item3", "se/special_9"},
    {"Item4", "se/get_donuts"},
    {"Footfalls", "se/kawaii_ashioto"},
    {"Jump", "se/kawaii_jump"},
    {"Boost", "se/boosting"},
    {"BoostFadeIn", "se/boosting_fadein"},
    {"Wind", "se/wind"},
    {"Landing", "se/special_powerup_57"},
    {"Coin", "se/coins_14"},
    {"Confetti", "se/confetti"},
    {"FactoryShop", "se/factory_shop"},
}};

}  // namespace

int IndexOf(SE key) {
  const auto i = static_cast<std::int32_t>(key);
  return i >= 0 && i < SECount ? i : -1;
}

std::string ToString(SE key) {
  const int i = IndexOf(key);
  return i < 0 ? std::to_string(static_cast<std::int32_t>(key))
               : std::string(kInfo[static_cast<size_t>(i)].name);
}

std::string_view ResourceNameOf(SE key) {
  const int i = IndexOf(key);
  // An unknown key gives an empty view.
  return i < 0 ? std::string_view() : kInfo[static_cast<size_t>(i)].resource;
}
