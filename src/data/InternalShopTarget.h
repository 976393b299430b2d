// InternalShopTarget: one row of the player shop: what it grades up, from which stage, for how
// much.
#pragma once

#include <string>

#include "engine/resources/Json.h"

struct InternalShopTarget {
  int minStageNumber = 0;  // first stage in which the row is offered
  int requiredCharge = 0;  // money to pay
  std::string target;      // what is graded up, as the authored text
  int targetGrade = 0;     // 1-based grade that the row grants
  bool isPrior = false;    // offered before rows that are not prior
};
ENGINE_JSON_FIELDS(InternalShopTarget, minStageNumber, requiredCharge, target, targetGrade, isPrior)
