// Store::BaseContributableState: the saved state of everything that grades up by contributions.
#pragma once

#include <vector>

#include "engine/resources/Json.h"

namespace Store {

struct BaseContributableState {
  int maxGrade = 0;                // highest grade index allowed in the current stage
  int grade = 0;                   // current grade index
  std::vector<int> contributions;  // handed in so far, one count per requirement of the next grade

  bool operator==(const BaseContributableState&) const = default;
};
ENGINE_JSON_FIELDS(BaseContributableState, maxGrade, grade, contributions)

}  // namespace Store
