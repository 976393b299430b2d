// State: one entry of UnitedStates — its position in the fixed order and its name.
#pragma once

#include <string_view>

struct State {
  int index = 0;          // position in UnitedStates' order
  std::string_view name;  // as shown, "New York"
};
