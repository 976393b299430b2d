// InternalFactoryShopTarget: one row of a factory shop (the format exists; no file of it is
// shipped).
#pragma once

#include <string>

#include "engine/resources/Json.h"

struct InternalFactoryShopTarget {
  int minStageNumber = 0;  // first stage in which the row is offered
  int requiredWheat = 0;   // red oil to contribute
  int requiredFlour = 0;   // yellow oil to contribute
  std::string target;      // what is graded up, as the authored text
  int targetGrade = 0;     // 1-based grade that the row grants
  bool isPrior = false;    // offered before rows that are not prior
};
ENGINE_JSON_FIELDS(InternalFactoryShopTarget, minStageNumber, requiredWheat, requiredFlour, target,
                   targetGrade, isPrior)
