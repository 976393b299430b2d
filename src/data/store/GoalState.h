// Store::GoalState: the oil put into the goal receiver during the current stage.
#pragma once

#include <vector>

#include "engine/resources/Json.h"

namespace Store {

struct GoalState {
  std::vector<int> chargedCounts;  // [0] red oil, [1] yellow oil

  bool operator==(const GoalState&) const = default;
};
ENGINE_JSON_FIELDS(GoalState, chargedCounts)

}  // namespace Store
